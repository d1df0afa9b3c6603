/*
 * Checks grids that arrive as a "rows#cells" line followed by one line per cell. GridTable loads
 * and resizes such data and builds the HTML table from it, GridCells reads the same form from one
 * text, and GridPrintPage turns rows of cells into a printable page. The tests compare whole lines
 * of HTML or count lines by how they begin, so they depend on each tag standing on its own line.
 * SixCells, Cells and Runs make the small grids and read the printed columns back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Ansi.h"
#include "pages/GridCells.h"
#include "pages/GridTable.h"
#include "support/Errors.h"
#include "support/RecordingPrompts.h"

namespace remont {
namespace {

using Lines = StringList;

// After the counts the cells follow row by row: a, b, c fill row 0 and d, e, f fill row 1.
GridTable SixCells() {
  GridTable grid;
  grid.LoadData({"2#3", "a", "b", "c", "d", "e", "f"});
  return grid;
}

TEST(GridTableTest, TablesOfTwoRowsByRowAndByColumn) {
  GridTable grid = SixCells();
  // The column widths decide the table's width: 100 for the first column and 50 for each of the
  // other two give 200. The cells of the first row alone carry them.
  grid.FirstColWidth = 100;
  grid.ColWidth = 50;
  EXPECT_EQ(grid.BuildTable(),
            (Lines{"<table width=\"200\" height=\"100%\" border=\"0\" cellpadding=\"5\" cellspacing=\"1\">", "<tr>",
                   "<td Width=\"100\" bgcolor=\"#CCCCCC\">a</td>", "<td Width=\"50\" bgcolor=\"#CCCCCC\">b</td>",
                   "<td Width=\"50\" bgcolor=\"#CCCCCC\">c</td>", "</tr>", "<tr>", "<td bgcolor=\"#FFFFFF\">d</td>",
                   "<td bgcolor=\"#FFFFFF\">e</td>", "<td bgcolor=\"#FFFFFF\">f</td>", "</tr>", "</table>"}));
  GridTable byColumn = SixCells();
  byColumn.ColorByRow = false;
  // An empty cell is written as a non-breaking space. With ColorByRow off the two colours
  // alternate across the columns, so both rows look alike.
  byColumn.Rows[1][1] = "";
  EXPECT_EQ(byColumn.BuildTable(),
            (Lines{"<table width=\"100%\" height=\"100%\" border=\"0\" cellpadding=\"5\" cellspacing=\"1\">", "<tr>",
                   "<td bgcolor=\"#CCCCCC\">a</td>", "<td bgcolor=\"#FFFFFF\">b</td>", "<td bgcolor=\"#CCCCCC\">c</td>",
                   "</tr>", "<tr>", "<td bgcolor=\"#CCCCCC\">d</td>", "<td bgcolor=\"#FFFFFF\">&nbsp;</td>",
                   "<td bgcolor=\"#CCCCCC\">f</td>", "</tr>", "</table>"}));
}

// The page engine lays a table out in time and memory far beyond its text: a grid of a
// million rows shows its first rows, within a number of cells, and says what it left out.
TEST(GridTableTest, ALargeGridShowsItsFirstCellsOnly) {
  // Columns are cut first, then rows by whole division of the cell limit. 100 x 100 is shown in
  // full but 101 x 100 loses a row, so the limit lies from 10000 to 10099 cells. A grid twice as
  // wide as the limit keeps one row of as many cells as the limit allows.
  struct Case {
    int lines, cells, shownLines, shownCells;
  } cases[] = {
      {20000, 3, GridTable::kMaxShownCells / 3, 3},
      {100, 100, 100, 100},
      {101, 100, 100, 100},
      {2, GridTable::kMaxShownCells * 2, 1, GridTable::kMaxShownCells},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " x " + std::to_string(c.cells));
    GridTable grid;
    grid.SetLineCount(c.lines);
    grid.SetCellCount(c.cells);
    grid.Rows.back().back() = "last";
    const Lines& built = grid.BuildTable();
    // BuildTable puts each cell and each row start on a line of its own, so counting lines counts
    // cells and rows.
    const auto cells =
        std::count_if(built.begin(), built.end(), [](const std::string& l) { return l.starts_with("<td"); });
    EXPECT_EQ(cells, c.shownLines * c.shownCells);
    EXPECT_EQ(std::count(built.begin(), built.end(), "<tr>"), c.shownLines);
    const bool cut = c.shownLines < c.lines || c.shownCells < c.cells;
    EXPECT_EQ(grid.Cut(), cut);
    // CutText names the full line count in every case here, also when nothing was cut.
    EXPECT_EQ(grid.CutText().find(std::to_string(c.lines)) != std::string::npos, true);
  }
}

// The string grid's cells read from the same data as the HTML grid's, held in one block.
TEST(GridCellsTest, CellsAreReadRowByRowAndBadDataGivesNone) {
  // Cell lines past rows x columns are ignored and a blank line is an empty cell. Too few lines,
  // or a count that is zero or negative, give a grid of 0 x 0 and no error. "2#2" needs four
  // lines, so three give nothing.
  struct Case {
    const char* name;
    const char* text;
    int rows, columns;
    std::vector<std::string> cells;  // row by row
  } cases[] = {
      {"two rows of three, CR LF and LF",
       "2#3\r\na\r\nb\nc\r\n\r\ne\r\nf\r\nextra\r\n",
       2,
       3,
       {"a", "b", "c", "", "e", "f"}},
      {"too few cell lines", "2#2\na\nb\nc\n", 0, 0, {}},
      {"no columns", "3#0\n", 0, 0, {}},
      {"negative rows", "-1#2\na\nb\n", 0, 0, {}},
      {"no data", "", 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GridCells grid = GridCells::Read(c.text);
    EXPECT_EQ(grid.Rows(), c.rows);
    EXPECT_EQ(grid.Columns(), c.columns);
    std::vector<std::string> cells;
    for (int r = 0; r < grid.Rows(); ++r)
      for (int k = 0; k < grid.Columns(); ++k) cells.emplace_back(grid.Cell(r, k));
    EXPECT_EQ(cells, c.cells);
    // An index outside the grid gives an empty text, also when the grid has no rows at all.
    EXPECT_EQ(grid.Cell(c.rows, 0), "");
    EXPECT_EQ(grid.Cell(-1, 0), "");
  }
  // A count that is not a number throws, unlike the other bad data above.
  EXPECT_THROW(GridCells::Read("x#2\na\nb\n"), ConversionError);
}

TEST(GridTableTest, TableTagWidthsAndHeights) {
  // Column widths win over TableWidth: 640 with a first column of 100 and two of 50 gives 200.
  // When FirstColWidth is 0 the first column counts like the others, so three of 40 give 120.
  // Without column widths, a TableWidth of -1 leaves the attribute out. A height of 0 means 100%,
  // and a negative one leaves the attribute out.
  struct Case {
    int tableWidth, tableHeight, first, col, cells, spacing;
    const char* tag;
  } cases[] = {
      {-1, 0, 0, 0, 3, 1, "<table height=\"100%\" border=\"0\" cellpadding=\"5\" cellspacing=\"1\">"},
      {640, -1, 0, 0, 3, 2, "<table width=\"640\" border=\"0\" cellpadding=\"5\" cellspacing=\"2\">"},
      {640, 300, 100, 50, 3, 0,
       "<table width=\"200\" height=\"300\" border=\"0\" cellpadding=\"5\" cellspacing=\"0\">"},
      {-1, -5, 0, 40, 3, 1, "<table width=\"120\" border=\"0\" cellpadding=\"5\" cellspacing=\"1\">"},
  };
  for (const Case& c : cases) {
    GridTable grid;
    grid.TableWidth = c.tableWidth;
    grid.TableHeight = c.tableHeight;
    grid.FirstColWidth = c.first;
    grid.ColWidth = c.col;
    // The count is set directly, without making any rows, because the tag depends on the numbers
    // alone.
    grid.CellCount = c.cells;
    grid.CellSpacing = c.spacing;
    EXPECT_EQ(grid.TableTag(), c.tag);
  }
}

TEST(GridTableTest, DataCountsRowsAndCells) {
  struct Case {
    const char* name;
    Lines data;
    int lines, cells;
  } cases[] = {
      {"further \"#\" parts are ignored", {"1#2#9", "x", "y"}, 1, 2},
      {"too few cell lines change nothing", {"2#2", "x", "y", "z"}, 2, 3},
      {"a missing count is 0", {"#", "x"}, 0, 0},
      // No cell lines are needed for them, yet each row would be made.
      {"rows without cells make no rows", {"655555553#0"}, 0, 0},
      {"nothing at all changes nothing", {}, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The grid starts as 2 x 3, so a case that expects 2 and 3 shows that the refused data left
    // the old contents in place.
    GridTable grid = SixCells();
    grid.LoadData(c.data);
    EXPECT_EQ(grid.LineCount, c.lines);
    EXPECT_EQ(grid.CellCount, c.cells);
    EXPECT_EQ(grid.Rows.size(), static_cast<std::size_t>(c.lines));
  }
  GridTable grid;
  EXPECT_THROW(grid.LoadData({"two#3"}), ConversionError);
  // The failed load leaves this new grid without rows, and a grid without rows builds no lines,
  // not even an empty table.
  EXPECT_TRUE(grid.BuildTable().empty());
}

TEST(GridTableTest, CountsResizeFromTheEndAndNewCellsHoldASpace) {
  GridTable grid;
  grid.SetLineCount(5);
  grid.SetCellCount(2);
  for (int i = 0; i < 5; ++i) grid.Rows[static_cast<std::size_t>(i)][0] = std::to_string(i);
  // Shrinking drops rows 3 and 4 and keeps the first three with their texts. Growing adds cells or
  // rows at the end, filled with one space.
  grid.SetLineCount(3);
  ASSERT_EQ(grid.Rows.size(), 3u);
  EXPECT_EQ(grid.Rows[2][0], "2");
  grid.SetCellCount(3);
  EXPECT_EQ(grid.Rows[0], (Lines{"0", " ", " "}));
  grid.SetLineCount(4);
  EXPECT_EQ(grid.Rows[3], (Lines{" ", " ", " "}));
  RecordingPrompts prompts;
  // Rows count from 0, so with four rows index 3 is the last. Each index outside gives a null
  // pointer and one logged message, which states the index as it was passed and the size as rows,
  // cells.
  EXPECT_EQ(grid.Row(3, prompts), &grid.Rows[3]);
  EXPECT_EQ(grid.Row(4, prompts), nullptr);
  EXPECT_EQ(grid.Row(-1, prompts), nullptr);
  ASSERT_EQ(prompts.Log.size(), 2u);
  EXPECT_EQ(prompts.Log[0].Text, test::A("Ошибка при обращение к таблице.\r\nСтрока: 4. Размер таблицы: 4,3"));
}

// A grid of rows x columns, cell "rc".
std::vector<Lines> Cells(int rows, int columns) {
  std::vector<Lines> cells(static_cast<std::size_t>(rows));
  // Row and column are joined without a separator, so the texts stay unambiguous only while both
  // numbers are single digits.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      cells[static_cast<std::size_t>(r)].push_back(std::to_string(r) + std::to_string(c));
  return cells;
}

// The columns each printed table holds, read from its first row.
std::vector<std::string> Runs(const Lines& page) {
  std::vector<std::string> runs;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i].rfind("<table", 0) != 0) continue;
    std::string run;
    // A cell takes three lines: its start tag, its text and its end tag. The first text stands
    // three lines below the table tag, after the row start and the cell start. The loop ends when
    // the line before j no longer starts a cell. Dropping the row digit leaves the column, so "04"
    // gives "4".
    for (std::size_t j = i + 3; j < page.size() && page[j - 1].rfind("     <td", 0) == 0; j += 3)
      run += page[j].substr(1) + " ";
    runs.push_back(run);
  }
  return runs;
}

TEST(GridPrintTest, ColumnsGoInRunsBesideColumnZero) {
  // Column 0 is repeated in each table and not counted in the run. With 10 columns and runs of 4
  // the tables hold 1 to 4, 5 to 8 and 9. A run length of 0 puts all the columns in one table.
  struct Case {
    int columns, printColumns;
    std::vector<std::string> runs;
  } cases[] = {
      {10, 4, {"0 1 2 3 4 ", "0 5 6 7 8 ", "0 9 "}},
      {10, 0, {"0 1 2 3 4 5 6 7 8 9 "}},
      {3, 5, {"0 1 2 "}},
      {1, 2, {"0 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    EXPECT_EQ(Runs(GridPrintPage(Cells(2, c.columns), {}, c.printColumns)), c.runs);
  }
}

TEST(GridPrintTest, PageByteForByteWithColours) {
  std::vector<Lines> cells = {{"", "Bolt"}, {"M8", ""}};
  // The low byte of the number is red, so 0x0000FF becomes #FF0000. The first colour fills row 0
  // and column 0, the third one the remaining cell.
  const GridPrintColors colors{HtmlHexColor(0x0000FF), "", HtmlHexColor(0x00FF00), true};
  EXPECT_EQ(GridPrintPage(cells, colors, 0), (Lines{"<html>",
                                                    "<head></head>",
                                                    "<body >",
                                                    "<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">",
                                                    "  <tr>",
                                                    "     <td bgcolor=\"#FF0000\">",
                                                    "&nbsp",
                                                    "      </td>",
                                                    "     <td bgcolor=\"#FF0000\">",
                                                    "Bolt",
                                                    "      </td>",
                                                    "  </tr>",
                                                    "  <tr>",
                                                    "     <td bgcolor=\"#FF0000\">",
                                                    "M8",
                                                    "      </td>",
                                                    "     <td bgcolor=\"#00FF00\">",
                                                    "&nbsp",
                                                    "      </td>",
                                                    "  </tr>",
                                                    "</table><p>",
                                                    "</body>",
                                                    "</html>"}));
}

}  // namespace
}  // namespace remont
