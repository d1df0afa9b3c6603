// Contents lists are text resources of the manual; any bytes must give a well-formed tree.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "contents/ContentsList.h"
#include "support/Text.h"

namespace {

void CheckNodes(const std::vector<remont::ContentsNode>& nodes, std::size_t lines, remont::ContentsFormat format) {
  Check(nodes.size() == lines);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const remont::ContentsNode& n = nodes[i];
    // A parent comes before its child, which rules out cycles and keeps the look-up of the
    // parent's depth in range. Node 0 can therefore only be a root.
    Check(n.Parent < static_cast<int>(i));
    if (n.Parent < 0) {
      Check(n.Parent == -1 && n.Depth == 0);
    } else {
      // A child lies exactly one level below its parent, so no depth is skipped: under depth 1
      // comes depth 2.
      Check(n.Depth == nodes[static_cast<std::size_t>(n.Parent)].Depth + 1);
    }
    Check(n.Caption.find(';') == std::string::npos);
    // The page is checked only for Tree; TreeEx must instead leave the picture empty.
    if (format == remont::ContentsFormat::Tree) {
      Check(n.Page == remont::Trim(n.Page) && n.Page.find(';') == std::string::npos);
    } else {
      Check(n.Picture.empty());
    }
  }
  Check(nodes.empty() || nodes[0].Parent == -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t lines = remont::SplitLines(text).size();
  // Both formats read the same bytes, so one line count serves for the two.
  for (auto format : {remont::ContentsFormat::Tree, remont::ContentsFormat::TreeEx})
    CheckNodes(remont::ParseContentsList(text, format), lines, format);
  return 0;
}
