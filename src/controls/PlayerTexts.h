#pragma once
// What the Flash, media and GIF players tell the user, in code page 1251.
#include <cstddef>
#include <string>

namespace remont::players {

// "Не найден файл " + the name as given.
std::string MovieNotFound(const std::string& name);
// A file that the Flash player layer cannot read as a movie, and why.
std::string MovieRejected(const std::string& name, const std::string& reason);
// A frame of the movie calls more commands than are run; the first calls count.
std::string TooManyFrameCalls(const std::string& name, int frame, std::size_t calls, std::size_t run);
// The media service's own error for a clip it cannot open.
std::string MediaNotOpened(const std::string& name, const std::string& serviceError);
// A clip with sound plays while the system has no sound output (no sound server).
std::string NoSoundOutput();
// The Flash panel's lines: the movie's frame, or that there is no movie.
std::string FrameLine(int frame, int total);
std::string NoMovieLine();

}  // namespace remont::players
