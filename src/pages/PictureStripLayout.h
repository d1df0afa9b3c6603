#pragma once
// The picture strip's page: a row of thumbnails between a "previous" and a "next" mark,
// the selected entry in a red frame, the others as links in white frames.
#include <string>

#include "support/Text.h"

namespace remont {

struct PictureStripLayout {
  int TopMargin = 1;
  int LeftMargin = 0;
  int RightMargin = 0;
  bool Centered = false;
  std::string CurrentName;
  int CurrentIndex = 0;
  // Lines of target "=" thumbnail, both absolute and lower-cased.
  StringList Items;
  std::string NextImage;
  std::string PrevImage;
  std::string NextLastImage;
  std::string PrevFirstImage;
};

// Entry lines thumbnail "=" target ";" hint become target "=" thumbnail, both joined to
// appDir and lower-cased; hints gets target "=" hint. Nothing changes for no items.
void NormalizeStripItems(StringList& items, StringList& hints, const std::string& appDir);
// The page's lines; none for no items.
StringList BuildStripLines(const PictureStripLayout& strip);
// The target of an entry line.
std::string StripTarget(const std::string& item);

}  // namespace remont
