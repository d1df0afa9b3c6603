#pragma once
// The model of an HTML grid: rows of cell texts and the HTML table they make, with the
// table's widths, colours and spacing as the structure file gives them.
#include <string>
#include <string_view>
#include <vector>

#include "support/Text.h"

namespace remont {

class UserPrompts;

class GridTable {
 public:
  // The most cells the table shows: the page engine lays a table of tens of thousands of
  // cells out in seconds, and one of millions in gigabytes and minutes.
  static constexpr int kMaxShownCells = 10000;

  // 0: "100%", negative: no attribute, positive: pixels.
  int TableWidth = 0;
  int TableHeight = 0;
  StringList Lines;  // the last table built
  int LineCount = 0;
  int CellCount = 0;
  bool NoTable = false;
  std::vector<StringList> Rows;
  std::string BorderColor = "#FFFFFF";  // held; no table uses it
  int CellSpacing = 1;
  std::string NotEvenColor = "#CCCCCC";
  std::string EvenColor = "#FFFFFF";
  bool ColorByRow = true;
  int FirstColWidth = 0;
  int ColWidth = 0;

  std::string TableTag() const;
  // The rows and cells of each row shown: the first ones, within kMaxShownCells.
  int ShownLines() const;
  int ShownCells() const;
  bool Cut() const { return ShownLines() < LineCount || ShownCells() < CellCount; }
  // What Cut leaves out, for the user (code page 1251).
  std::string CutText() const;
  const StringList& BuildTable();
  // The first line is rows "#" cells; then one line per cell, row by row. Too few cell
  // lines change nothing; a count that is no number throws ConversionError.
  void LoadData(const StringList& lines);
  void LoadText(std::string_view text) { LoadData(SplitLines(text)); }
  void SetLineCount(int count);
  // New cells hold a single space.
  void SetCellCount(int count);
  void ClearCells();
  // Row index; outside the rows it is shown as an error and gives none.
  StringList* Row(int index, UserPrompts& prompts);

 private:
  std::string CellLine(int row, int cell) const;
};

// Colours of a printed grid as six hexadecimal digits in red, green, blue order; empty
// for a colour not set.
struct GridPrintColors {
  std::string Fix;
  std::string Even;
  std::string NotEven;
  bool ColorByRow = true;
};

// The print page of a string grid given as rows of cells: column 0 and runs of
// printColumns data columns (all of them for 0) per table.
StringList GridPrintPage(const std::vector<StringList>& cells, const GridPrintColors& colors, int printColumns);

// "RRGGBB" of an 0x00BBGGRR colour.
std::string HtmlHexColor(unsigned colour);

}  // namespace remont
