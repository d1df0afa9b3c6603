#pragma once
// A diagram's data file as plain records: one bar per line, "name=value", each name's
// value being that of its first line (names compared ignoring case).
#include <string>
#include <string_view>
#include <vector>

#include "support/Text.h"

namespace remont {

struct DiagramLine {
  std::string Name;   // up to the first "=", the whole line without one
  std::string Value;  // after the first "=" of the name's first line, as written
};

std::vector<DiagramLine> ReadDiagramLines(const StringList& lines);

// A value as the diagram takes it: NaN and the infinities, which no bar can show, are 0.
double DiagramValue(double value);

// Bars end within this many pixels of the row's edge, so that any rectangle arithmetic
// on the end stays within an int.
inline constexpr int kBarEndLimit = 1 << 24;
// Where a bar of value ends, in pixels from the row's left edge: the row is width wide
// with margin on each side, and maxValue fills what lies between (0 gives no bar).
int BarEnd(int width, int margin, double maxValue, double value);

}  // namespace remont
