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

}  // namespace remont
