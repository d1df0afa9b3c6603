// Sanitized builds only. A plug-in or driver a library unloads before the program ends
// (the GL driver the video output loads) takes its symbols with it, so a leak check at
// exit sees what it still held as a leak of an unknown module that no rule can name.
// Kept loaded, its memory stays reachable through its own data and any report names it.
extern "C" int dlclose(void*) { return 0; }
