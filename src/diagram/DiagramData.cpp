#include "diagram/DiagramData.h"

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

}  // namespace remont
