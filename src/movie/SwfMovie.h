#pragma once
// What the Flash player layer needs of a movie file: its header (version, frame size,
// frame rate, frame count) and the FSCommand calls of its frames. The frames' pictures
// are not read: the layer keeps the movie's clock, it does not draw it.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace remont {

// A file that is no movie or whose header is cut or damaged. The message (code page
// 1251) says what is wrong, without the file's name.
class SwfError : public std::runtime_error {
 public:
  explicit SwfError(const std::string& reason) : std::runtime_error(reason) {}
};

// In twips, 20 to the pixel.
struct SwfRect {
  int32_t XMin = 0;
  int32_t XMax = 0;
  int32_t YMin = 0;
  int32_t YMax = 0;
};

// fscommand(Command, Args), made when the movie reaches Frame (0 is the first).
struct SwfCommand {
  int Frame = 0;
  std::string Command;  // code page 1251
  std::string Args;
};

struct SwfMovie {
  bool Compressed = false;  // "CWS": all after the first 8 bytes is a zlib stream
  int Version = 0;
  uint32_t FileLength = 0;  // as the header gives it, the uncompressed length
  SwfRect FrameSize;
  double FrameRate = 0;  // frames per second
  int FrameCount = 0;    // as the header gives it
  int ShownFrames = 0;   // ShowFrame tags in the main timeline
  // The tag stream reached its End tag; false when it was cut short.
  bool Complete = false;
  std::vector<SwfCommand> Commands;  // in the order of the file, so by frame

  int WidthPixels() const { return (FrameSize.XMax - FrameSize.XMin) / 20; }
  int HeightPixels() const { return (FrameSize.YMax - FrameSize.YMin) / 20; }
};

// Throws SwfError for a file that is no movie, a header that is cut short and
// compressed data that cannot be unpacked. A tag stream cut short after the header
// ends the movie there.
SwfMovie ReadSwf(std::string_view bytes);

// The same movie, uncompressed, with a stop on its last frame: it plays once. Throws
// as ReadSwf does.
std::string StopAtLastFrame(std::string_view bytes);

// The most a compressed movie is unpacked to; the tags beyond are not read.
constexpr uint32_t kSwfUnpackLimit = 64u << 20;

}  // namespace remont
