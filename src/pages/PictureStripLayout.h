#pragma once
// The picture strip's page: a row of thumbnails between a "previous" and a "next" mark,
// the selected entry in a red frame, the others as links in white frames.
#include <string>

#include "support/Text.h"

namespace remont {

// The entries the page holds at once, a stretch that holds the selected one: a strip of
// a hundred thousand entries would lay out as many pictures and framed tables for minutes.
inline constexpr int kStripStretch = 200;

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
// The first entry of the stretch the page shows: the stretches follow one another.
int StretchStart(const PictureStripLayout& strip);
// The page's lines, the marks and the stretch of entries; none for no items.
StringList BuildStripLines(const PictureStripLayout& strip);
// The target of an entry line.
std::string StripTarget(const std::string& item);

}  // namespace remont
