// swfmake: writes a small movie file for the Flash player: its header, a bar that moves
// across the stage when asked, and, frame by frame, FSCommand calls. The sample manual's movie is made with it at build
// time. Arguments and texts on the command line are UTF-8.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "movie/SwfWriter.h"
#include "support/CodePage.h"

namespace {

constexpr const char* kUsageText = R"(usage: swfmake OUT.swf [--frames N] [--rate FPS] [--size WxH]
               [--background RRGGBB] [--version V] [--compress] [--moving-bar]
               [--command FRAME:COMMAND:ARGS]...
)";

int Usage() {
  std::cerr << kUsageText;
  return 2;
}

// Splits at the first two colons only, so ARGS may hold colons itself: "5:play:a:b" gives frame 5,
// command "play" and arguments "a:b". Returns false, adding nothing, when a colon is missing or a
// text has no code page form.
bool AddCommand(remont::SwfSketch& sketch, std::string_view spec) {
  const size_t first = spec.find(':');
  // A missing first colon carries npos over into second, so the single test below covers both.
  const size_t second = first == std::string_view::npos ? first : spec.find(':', first + 1);
  if (second == std::string_view::npos) return false;
  auto command = remont::Utf8ToAnsi(spec.substr(first + 1, second - first - 1));
  auto args = remont::Utf8ToAnsi(spec.substr(second + 1));
  if (!command || !args) return false;
  sketch.Commands.push_back({std::atoi(std::string(spec.substr(0, first)).c_str()), *command, *args});
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  remont::SwfSketch sketch;
  for (int i = 2; i < argc; ++i) {
    const std::string_view opt = argv[i];
    if (opt == "--compress" || opt == "--moving-bar") {
      (opt == "--compress" ? sketch.Compressed : sketch.MovingBar) = true;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (opt == "--frames") {
      sketch.Frames = std::atoi(value.c_str());
    } else if (opt == "--rate") {
      sketch.FrameRate = std::atof(value.c_str());
    } else if (opt == "--version") {
      sketch.Version = std::atoi(value.c_str());
    } else if (opt == "--background") {
      sketch.Background = uint32_t(std::strtoul(value.c_str(), nullptr, 16));
    } else if (opt == "--size") {
      if (std::sscanf(value.c_str(), "%dx%d", &sketch.Width, &sketch.Height) != 2) return Usage();
    } else if (opt == "--command") {
      if (!AddCommand(sketch, value)) return Usage();
    } else {
      return Usage();
    }
  }
  if (sketch.Frames < 1 || sketch.Frames > 65535 || sketch.FrameRate <= 0 || sketch.FrameRate >= 256) return Usage();
  std::ofstream out(argv[1], std::ios::binary);
  out << remont::WriteSwf(sketch);
  if (!out) {
    std::cerr << "swfmake: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
