// Grid data are text resources of the manual; any bytes give a grid of the counts its
// first line announces, or leave it as it was, and a table of exactly that shape.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "pages/GridTable.h"
#include "support/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Counts large enough to need more memory than the input could fill are no data.
  if (size > 4096) return 0;
  remont::GridTable grid;
  try {
    grid.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const remont::ConversionError&) {
    return 0;
  }
  Check(grid.Rows.size() == static_cast<std::size_t>(grid.LineCount));
  for (const auto& row : grid.Rows) Check(row.size() == static_cast<std::size_t>(grid.CellCount));
  const remont::StringList& table = grid.BuildTable();
  if (grid.LineCount == 0 || grid.CellCount == 0) {
    Check(table.empty());
  } else {
    const auto rows = static_cast<std::size_t>(grid.LineCount);
    Check(table.size() == 2 + rows * (2 + static_cast<std::size_t>(grid.CellCount)));
  }
  return 0;
}
