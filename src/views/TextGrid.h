#pragma once
// The string grid of structure files: row 0 and column 0 are its fixed cells; its own
// cell colours and fonts, and a print that turns it into HTML tables for the preview.
// The cells stay in their compact block; the view asks for the text of the cells it
// shows, so a grid of a million rows builds nothing per cell.
#include <QColor>
#include <QTableView>
#include <string>

#include "controls/FontSpec.h"
#include "pages/GridCells.h"
#include "support/Text.h"

namespace remont {

class PrintService;
class ResourceLoader;
class UserPrompts;

class GridCellModel;

class TextGrid : public QTableView {
  Q_OBJECT
 public:
  explicit TextGrid(QWidget* parent = nullptr);

  // 5 by 5 empty cells until data is loaded.
  int RowCount() const;
  int ColumnCount() const;
  std::string CellText(int row, int column) const;

  void SetFixWidth(int width);
  void SetDefaultColWidth(int width);
  void SetOwnDraw(bool on);
  bool OwnDraw() const { return OwnDrawOn; }
  // Cells from text lines of rows "#" columns, then one line per cell; data that gives
  // no cells leaves the grid as it was.
  void LoadCells(std::string_view text);
  // Without a print service the user is told that printing is not there.
  void PrintGrid(ResourceLoader& loader, PrintService* printing, UserPrompts& prompts);
  // The print page the grid makes.
  StringList PrintPage() const;

  std::string Action;
  int FixWidth = 0;
  int PrintColumns = 0;
  FontSpec FixFont;
  FontSpec CellFont;
  // Invalid: not set.
  QColor NotEvenColor;
  QColor EvenColor;
  QColor FixColor;
  bool ColorByRow = true;

 private:
  bool OwnDrawOn = false;
  GridCellModel* Cells;
};

}  // namespace remont
