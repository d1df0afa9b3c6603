// Grid data are text resources of the manual; any bytes give a grid of the counts its
// first line announces, or leave it as it was, a table of that shape within the cells an
// HTML grid shows, and the same cells in the string grid's block.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "pages/GridCells.h"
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
  const remont::GridCells cells = remont::GridCells::Read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (grid.LineCount == 0 || grid.CellCount == 0) {
    Check(table.empty());
    Check(cells.Empty());
    return 0;
  }
  const auto rows = static_cast<std::size_t>(grid.ShownLines());
  Check(rows <= static_cast<std::size_t>(grid.LineCount));
  Check(grid.ShownLines() * grid.ShownCells() <= remont::GridTable::kMaxShownCells);
  Check(table.size() == 2 + rows * (2 + static_cast<std::size_t>(grid.ShownCells())));
  Check(cells.Rows() == grid.LineCount && cells.Columns() == grid.CellCount);
  for (int r = 0; r < grid.LineCount; ++r)
    for (int c = 0; c < grid.CellCount; ++c)
      Check(cells.Cell(r, c) == grid.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  return 0;
}
