// Movie files come from the manual's folder; any bytes must give a movie or SwfError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "movie/SwfMovie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const remont::SwfMovie m = remont::ReadSwf(bytes);
    Check(m.FrameCount >= 0 && m.FrameCount <= 0xFFFF && m.ShownFrames >= 0);
    Check(m.FrameRate >= 0 && m.FrameRate < 256);
    int last = 0;
    for (const remont::SwfCommand& c : m.Commands) {
      // Frames in order of the file, each no further than the ShowFrames read.
      Check(c.Frame >= last && c.Frame <= m.ShownFrames);
      last = c.Frame;
    }
  } catch (const remont::SwfError& e) {
    Check(e.what()[0] != '\0');
  }
  return 0;
}
