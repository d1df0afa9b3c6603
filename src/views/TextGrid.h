#pragma once
// The string grid of structure files: row 0 and column 0 are its fixed cells; its own
// cell colours and fonts, and a print that turns it into HTML tables for the preview.
#include <QColor>
#include <QTableWidget>
#include <string>

#include "controls/FontSpec.h"
#include "support/Text.h"

namespace remont {

class PrintService;
class ResourceLoader;
class UserPrompts;

class TextGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit TextGrid(QWidget* parent = nullptr);

  void SetFixWidth(int width);
  void SetDefaultColWidth(int width);
  void SetOwnDraw(bool on);
  bool OwnDraw() const { return OwnDrawOn; }
  // Cells from text lines of rows "#" columns, then one line per cell.
  void LoadCells(const StringList& lines);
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
};

}  // namespace remont
