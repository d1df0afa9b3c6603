// A stand-in for the companion program in end-to-end tests: an X window titled
// "Электросхема" that exits 0 when asked to close, 1 when nobody asks in time. It prints
// "ready" and its window id once the window is there.
//   companion_window [SECONDS [net|legacy]]
// "net" (the default) sets only _NET_WM_NAME; "legacy" sets only WM_NAME, the way Xlib
// writes it for a program in a C locale.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

const char* const kTitle = "Электросхема";

void SetNetTitle(Display* d, Window w) {
  XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(kTitle), int(std::strlen(kTitle)));
}

bool SetLegacyTitle(Display* d, Window w) {
  std::setlocale(LC_ALL, "C");
  char* list[] = {const_cast<char*>(kTitle)};
  XTextProperty text{};
  if (XmbTextListToTextProperty(d, list, 1, XStdICCTextStyle, &text) < Success) return false;
  XSetWMName(d, w, &text);
  XFree(text.value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
  const bool legacy = argc > 2 && std::strcmp(argv[2], "legacy") == 0;
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 2;
  Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 10, 10, 120, 40, 0, 0, 0);
  if (!legacy)
    SetNetTitle(d, w);
  else if (!SetLegacyTitle(d, w))
    return 3;
  Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(d, w, &del, 1);
  XMapWindow(d, w);
  XFlush(d);
  std::printf("ready %lu\n", static_cast<unsigned long>(w));
  std::fflush(stdout);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 1;
  while (status != 0 && std::chrono::steady_clock::now() < end) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == ClientMessage && Atom(e.xclient.data.l[0]) == del) status = 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  XCloseDisplay(d);  // a sanitized build counts an open display as a leak
  return status;
}
