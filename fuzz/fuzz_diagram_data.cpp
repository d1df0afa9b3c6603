// A diagram's data file is a file of the disk beside the program; any bytes give one bar
// per line, and bars of the same name (ignoring case) the same value, the first line's.
// Every value read, NaN and infinities among them, lays out a bar whose end fits an int.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "FuzzCheck.h"
#include "diagram/DiagramData.h"
#include "support/CodePage.h"

namespace {

// The widths a diagram's rows take: none, narrower than the margins, usual, huge.
constexpr int kWidths[] = {0, 3, 150, 1 << 30};

void CheckLayout(const std::vector<remont::DiagramLine>& bars) {
  std::vector<double> values;
  double maximum = 0;
  for (const remont::DiagramLine& bar : bars) {
    // strtod reads what a locale's reader may: "nan", "inf", hexadecimal, huge exponents.
    values.push_back(remont::DiagramValue(std::strtod(bar.Value.c_str(), nullptr)));
    if (values.back() > maximum) maximum = values.back();
  }
  for (const double value : values)
    for (const int width : kWidths) {
      const int end = remont::BarEnd(width, 2, maximum, value);
      Check(end >= -remont::kBarEndLimit && end <= remont::kBarEndLimit);
    }
}

}  // namespace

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
  CheckLayout(bars);
  return 0;
}
