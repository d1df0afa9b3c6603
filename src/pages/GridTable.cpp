/*
 * Turns rows of cell texts into lines of HTML, for the view and for paper; the two ways share no
 * state. For the view, LoadData or the setters shape Rows along with LineCount and CellCount, and
 * BuildTable then writes the shown part into Lines through TableTag and CellLine. For paper,
 * GridPrintPage works on the cells passed in and splits a wide grid into several tables.
 */
#include "pages/GridTable.h"

#include <algorithm>
#include <cstdio>

#include "support/CodePage.h"
#include "support/HtmlPage.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

// 0: "100%", negative: none, positive: the number; empty for none.
std::string Extent(int value) {
  if (value == 0) return "100%";
  return value < 0 ? std::string() : std::to_string(value);
}

int CountPart(std::string& line) {
  const std::string part = CutToken(line, "#");
  return part.empty() ? 0 : StrToInt(part);
}

std::string RowAccessText(int index, int lines, int cells) {
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "%d. ", index);
  return Utf8ToAnsi("Ошибка при обращение к таблице.\r\nСтрока: ").value() + numbers +
         Utf8ToAnsi("Размер таблицы: ").value() + std::to_string(lines) + "," + std::to_string(cells);
}

}  // namespace

std::string GridTable::TableTag() const {
  const int cells = ShownCells();
  // With FirstColWidth 50, ColWidth 100 and 3 shown cells this is 50 + 2 * 100 = 250. A sum of 0
  // leaves the width to TableWidth.
  const int w = FirstColWidth != 0 ? FirstColWidth + (cells - 1) * ColWidth : cells * ColWidth;
  const std::string width = w != 0 ? std::to_string(w) : Extent(TableWidth);
  const std::string height = Extent(TableHeight);
  std::string tag = "<table";
  if (!width.empty()) tag += " width=\"" + width + "\"";
  if (!height.empty()) tag += " height=\"" + height + "\"";
  return tag + " border=\"0\" cellpadding=\"5\" cellspacing=\"" + std::to_string(CellSpacing) + "\">";
}

std::string GridTable::CellLine(int row, int cell) const {
  // Rows and cells count from 1 for the colours.
  const int place = ColorByRow ? row : cell;
  const std::string& colour = IsEven(place + 1) ? EvenColor : NotEvenColor;
  std::string width;
  // Widths on the first row are enough, as the cells below share its columns.
  if (row == 0) {
    const int n = cell == 0 && FirstColWidth != 0 ? FirstColWidth : ColWidth;
    if (n != 0) width = "Width=\"" + std::to_string(n) + "\" ";
  }
  const auto r = static_cast<std::size_t>(row);
  const auto c = static_cast<std::size_t>(cell);
  // LineCount and CellCount are public and can run ahead of Rows, so a cell missing there reads as
  // empty.
  std::string text = r < Rows.size() && c < Rows[r].size() ? Rows[r][c] : std::string();
  if (text.empty()) text = "&nbsp;";
  return "<td " + width + "bgcolor=\"" + colour + "\">" + text + "</td>";
}

int GridTable::ShownCells() const { return std::clamp(CellCount, 0, kMaxShownCells); }

int GridTable::ShownLines() const {
  const int cells = ShownCells();
  // No cells must not reach the division. With 3 cells a row, 10000 / 3 allows 3333 rows;
  // ShownCells is at most kMaxShownCells, so the limit never falls below one row.
  return cells == 0 ? std::max(LineCount, 0) : std::clamp(LineCount, 0, kMaxShownCells / cells);
}

std::string GridTable::CutText() const {
  auto shape = [](int lines, int cells) {
    return std::to_string(lines) + Utf8ToAnsi(" строк по ").value() + std::to_string(cells) +
           Utf8ToAnsi(" ячеек").value();
  };
  return Utf8ToAnsi("Таблица показывает ").value() + shape(ShownLines(), ShownCells()) + Utf8ToAnsi(" из ").value() +
         shape(LineCount, CellCount);
}

// The result refers to Lines, so the next call overwrites it. NoTable leaves out only the table
// tags, and the rows stay.
const StringList& GridTable::BuildTable() {
  Lines.clear();
  if (LineCount == 0 || CellCount == 0) return Lines;
  if (!NoTable) Lines.push_back(TableTag());
  const int lines = ShownLines();
  const int cells = ShownCells();
  for (int i = 0; i < lines; ++i) {
    Lines.push_back("<tr>");
    for (int j = 0; j < cells; ++j) Lines.push_back(CellLine(i, j));
    Lines.push_back("</tr>");
  }
  if (!NoTable) Lines.push_back("</table>");
  return Lines;
}

void GridTable::LoadData(const StringList& lines) {
  if (lines.empty()) return;
  std::string first = lines[0];
  const int rows = CountPart(first);
  const int cells = CountPart(first);
  // Must come before the casts, which would turn a negative count into a huge one.
  if (rows < 0 || cells < 0) return;
  const auto needed = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cells);
  // "2#3" needs 6 cell lines after the first. This check also keeps the filling loop below inside
  // lines, and nothing has been changed yet when it fails.
  if (lines.size() - 1 < needed) return;
  // Rows of no cells need no cell lines: a count of them is bounded by nothing the data
  // holds, and a table of no cells shows nothing anyway.
  SetLineCount(cells == 0 ? 0 : rows);
  // Comes second because SetLineCount only widens rows, to the old CellCount; this call brings
  // each row to exactly the new width.
  SetCellCount(cells);
  ClearCells();
  std::size_t next = 1;
  for (StringList& row : Rows)
    for (std::string& cell : row) cell = lines[next++];
}

void GridTable::SetLineCount(int count) {
  LineCount = count;
  Rows.resize(static_cast<std::size_t>(std::max(count, 0)));
  // Rows already wide enough keep their cells and are never cut here. The filler is a space, not
  // an empty text, so CellLine writes it as it is instead of "&nbsp;".
  for (StringList& row : Rows)
    if (static_cast<int>(row.size()) < CellCount) row.resize(static_cast<std::size_t>(std::max(CellCount, 0)), " ");
}

void GridTable::SetCellCount(int count) {
  CellCount = count;
  for (StringList& row : Rows) row.resize(static_cast<std::size_t>(std::max(count, 0)), " ");
}

void GridTable::ClearCells() {
  for (StringList& row : Rows) std::fill(row.begin(), row.end(), std::string());
}

StringList* GridTable::Row(int index, UserPrompts& prompts) {
  // The pointer leads into Rows and holds only until the number of rows changes. Callers must
  // check for null, which follows the message.
  if (index >= 0 && index < static_cast<int>(Rows.size())) return &Rows[static_cast<std::size_t>(index)];
  prompts.ShowMessage(RowAccessText(index, LineCount, CellCount));
  return nullptr;
}

std::string HtmlHexColor(unsigned colour) {
  char digits[8];
  // The lowest byte is red, so 0x00FF8000 gives "0080FF". The masks drop the top byte, and six
  // digits with the closing zero fit the buffer.
  std::snprintf(digits, sizeof digits, "%02X%02X%02X", colour & 0xFFu, (colour >> 8) & 0xFFu, (colour >> 16) & 0xFFu);
  return digits;
}

namespace {

void PrintCell(StringList& lines, const std::string& colour, const std::string& text) {
  lines.push_back("     <td" + (colour.empty() ? std::string() : " bgcolor=\"#" + colour + "\"") + ">");
  lines.push_back(text.empty() ? std::string("&nbsp") : text);
  lines.push_back("      </td>");
}

const std::string& CellColour(const GridPrintColors& colors, std::size_t row, std::size_t column) {
  if (row == 0 || column == 0) return colors.Fix;
  // Data starts at index 1 here, so no 1 is added as in CellLine: the first data row or column is
  // odd and takes NotEven.
  return IsEven(static_cast<int>(colors.ColorByRow ? row : column)) ? colors.Even : colors.NotEven;
}

}  // namespace

StringList GridPrintPage(const std::vector<StringList>& cells, const GridPrintColors& colors, int printColumns) {
  std::size_t columns = 0;
  for (const StringList& row : cells) columns = std::max(columns, row.size());
  const std::size_t run = printColumns > 0 ? static_cast<std::size_t>(printColumns) : std::max<std::size_t>(columns, 1);
  // Rows may differ in length; a short one is filled up with empty cells to the widest.
  auto text = [&](std::size_t r, std::size_t c) { return c < cells[r].size() ? cells[r][c] : std::string(); };
  // Every data column in exactly one run; a grid of column 0 alone prints it once.
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  // With 8 columns and printColumns 3 the runs are 1 to 3, 4 to 6 and 7 alone; the second number
  // of a pair is one past the last column.
  for (std::size_t first = 1; first < columns; first += run) runs.emplace_back(first, std::min(columns, first + run));
  if (runs.empty()) runs.emplace_back(1, 1);
  StringList lines;
  for (const auto& [first, last] : runs) {
    lines.push_back("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
    for (std::size_t r = 0; r < cells.size(); ++r) {
      lines.push_back("  <tr>");
      // Column 0 is repeated in every table, so the rows of a later run can still be told apart.
      PrintCell(lines, CellColour(colors, r, 0), text(r, 0));
      for (std::size_t c = first; c < last; ++c) PrintCell(lines, CellColour(colors, r, c), text(r, c));
      lines.push_back("  </tr>");
    }
    lines.push_back("</table><p>");
  }
  HtmlPageEnd(lines);
  HtmlPageBegin(lines, "");
  return lines;
}

}  // namespace remont
