#pragma once
// Writes small movie files of the kind the Flash player layer reads: a header, a
// background colour, optionally a bar that crosses the stage so that a player that draws
// shows the movie move, and, frame by frame, the FSCommand calls of the frame. For the
// tests and for the sample manual's movie, made at build time.
#include <cstdint>
#include <string>
#include <vector>

#include "movie/SwfMovie.h"

namespace remont {

struct SwfSketch {
  int Version = 6;
  int Width = 320;  // pixels
  int Height = 240;
  double FrameRate = 12;
  int Frames = 1;
  uint32_t Background = 0xFFFFFF;  // RGB
  // Each call in the frame it names; Command and Args in code page 1251.
  std::vector<SwfCommand> Commands;
  bool Compressed = false;
  // A bar of this colour moves from the left edge to the right one over the frames.
  bool MovingBar = false;
  uint32_t BarColour = 0x2F6DB5;  // RGB
};

std::string WriteSwf(const SwfSketch& sketch);

}  // namespace remont
