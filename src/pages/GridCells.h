#pragma once
// The cells of a string grid as one block of text and where each cell ends: a million
// rows of short cells cost their bytes and an offset each, not a string and an item each.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace remont {

class GridCells {
 public:
  // Grid data: the first line rows "#" columns, then one line per cell, row by row. Data
  // with too few cell lines, or no rows or no columns, gives an empty grid; a count that is
  // no number throws ConversionError.
  static GridCells Read(std::string_view text);

  int Rows() const { return RowCount; }
  int Columns() const { return ColumnCount; }
  bool Empty() const { return RowCount == 0 || ColumnCount == 0; }
  // Empty outside the grid.
  std::string_view Cell(int row, int column) const;

 private:
  int RowCount = 0;
  int ColumnCount = 0;
  std::string Text;
  std::vector<std::size_t> Ends;  // of each cell in Text, row by row
};

}  // namespace remont
