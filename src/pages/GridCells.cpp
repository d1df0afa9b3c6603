/*
 * Reads a grid from its text form in one pass and finds a cell by arithmetic alone, each cell
 * starting where the one before it ends.
 */
#include "pages/GridCells.h"

#include "support/Text.h"

namespace remont {
namespace {

int CountPart(std::string& line) {
  const std::string part = CutToken(line, "#");
  return part.empty() ? 0 : StrToInt(part);
}

}  // namespace

GridCells GridCells::Read(std::string_view text) {
  GridCells grid;
  bool first = true;
  std::size_t needed = 0;
  ForEachLine(text, [&](std::string_view line) {
    if (first) {
      first = false;
      std::string counts(line);
      grid.RowCount = CountPart(counts);
      grid.ColumnCount = CountPart(counts);
      // Both signs are checked before multiplying, since two negative counts would give a positive
      // product. While needed stays 0, every cell line is passed over.
      if (grid.RowCount > 0 && grid.ColumnCount > 0)
        needed = static_cast<std::size_t>(grid.RowCount) * static_cast<std::size_t>(grid.ColumnCount);
      return;
    }
    if (grid.Ends.size() == needed) return;
    grid.Text.append(line);
    grid.Ends.push_back(grid.Text.size());
  });
  if (needed == 0 || grid.Ends.size() < needed) return {};
  grid.Text.shrink_to_fit();
  return grid;
}

std::string_view GridCells::Cell(int row, int column) const {
  if (row < 0 || column < 0 || row >= RowCount || column >= ColumnCount) return {};
  // With 3 columns, row 1 and column 2 give 1 * 3 + 2, entry 5 of Ends.
  const std::size_t at =
      static_cast<std::size_t>(row) * static_cast<std::size_t>(ColumnCount) + static_cast<std::size_t>(column);
  const std::size_t begin = at == 0 ? 0 : Ends[at - 1];
  return std::string_view(Text).substr(begin, Ends[at] - begin);
}

}  // namespace remont
