// Entry lists of picture strips are text resources of the manual; any bytes give one
// entry and one hint per line, and a page of three lines per entry of the stretch shown.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "pages/PictureStripLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  remont::PictureStripLayout strip;
  strip.Items = remont::SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  remont::StringList hints;
  remont::NormalizeStripItems(strip.Items, hints, "C:\\App\\");
  Check(hints.size() == strip.Items.size());
  for (std::size_t i = 0; i < hints.size(); ++i)
    Check(remont::StripTarget(strip.Items[i]) == remont::StripTarget(hints[i]));
  if (!strip.Items.empty()) {
    strip.CurrentName = remont::StripTarget(strip.Items.back());
    strip.CurrentIndex = static_cast<int>(strip.Items.size()) - 1;
  }
  strip.NextImage = "next.gif";
  const remont::StringList page = remont::BuildStripLines(strip);
  const auto first = static_cast<std::size_t>(remont::StretchStart(strip));
  const std::size_t shown = std::min(strip.Items.size() - first, static_cast<std::size_t>(remont::kStripStretch));
  Check(page.size() == (strip.Items.empty() ? 0 : 3 * shown + 8));
  return 0;
}
