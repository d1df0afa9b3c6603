#include "diagram/DiagramData.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "support/CodePage.h"

namespace remont {

std::vector<DiagramLine> ReadDiagramLines(const StringList& lines) {
  // Looking each name up again in every line took time in the square of the lines.
  std::unordered_map<std::string, std::size_t> first;
  std::vector<DiagramLine> read;
  read.reserve(lines.size());
  for (const std::string& line : lines) {
    const std::size_t eq = line.find('=');
    DiagramLine bar{line.substr(0, eq), eq == std::string::npos ? std::string() : line.substr(eq + 1)};
    const auto [at, isNew] = first.try_emplace(AnsiLowerCase(bar.Name), read.size());
    if (!isNew) bar.Value = read[at->second].Value;
    read.push_back(std::move(bar));
  }
  return read;
}

double DiagramValue(double value) { return std::isfinite(value) ? value : 0.0; }

// Halves go to the even neighbour; the bar ends UnitWidth x Value from the left edge.
int BarEnd(int width, int margin, double maxValue, double value) {
  const double unitWidth = maxValue == 0 ? 0 : (width - 2.0 * margin) / maxValue;
  const double end = unitWidth * DiagramValue(value);
  if (std::isnan(end)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(end, -double(kBarEndLimit), double(kBarEndLimit))));
}

}  // namespace remont
