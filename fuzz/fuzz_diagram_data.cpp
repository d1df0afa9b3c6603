// A diagram's data file is a file of the disk beside the program; any bytes give one bar
// per line, and bars of the same name (ignoring case) the same value, the first line's.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "FuzzCheck.h"
#include "diagram/DiagramData.h"
#include "support/CodePage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const remont::StringList lines = remont::SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::vector<remont::DiagramLine> bars = remont::ReadDiagramLines(lines);
  Check(bars.size() == lines.size());
  std::unordered_map<std::string, std::string> values;
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const remont::DiagramLine& bar = bars[i];
    Check(bar.Name.find('=') == std::string::npos);
    Check(lines[i].compare(0, bar.Name.size(), bar.Name) == 0);
    const auto [first, isNew] = values.try_emplace(remont::AnsiLowerCase(bar.Name), bar.Value);
    if (isNew) {
      const bool hasValue = bar.Name.size() < lines[i].size();
      Check(bar.Value == (hasValue ? lines[i].substr(bar.Name.size() + 1) : std::string()));
    }
    Check(first->second == bar.Value);
  }
  return 0;
}
