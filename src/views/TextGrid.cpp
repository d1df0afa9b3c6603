/*
 * Shows a table of text cells and turns it into a printable page. LoadCells parses the text into a
 * GridCells block and hands it to the model, which makes a string for a cell only when the view
 * asks. The delegate paints from the grid's public fonts and colours, read anew at each paint, so
 * changing one needs a repaint but no other step. PrintPage copies the cells out as strings and
 * PrintGrid passes the resulting lines through a hidden browser to the print service.
 */
#include "views/TextGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "pages/GridTable.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/UserPrompts.h"
#include "views/PageBrowser.h"
#include "views/ViewServices.h"

namespace remont {
namespace {

// The grid's cells: fixed ones on the fixed colour; with own drawing the others on the
// even and odd colours, the text word-wrapped 3 pixels in from the left, 1 from the top.
class GridCellDelegate : public QStyledItemDelegate {
 public:
  explicit GridCellDelegate(TextGrid* grid) : QStyledItemDelegate(grid), Grid(grid) {}

  // The fixed cells are painted here even when own drawing is off; only the others then go to Qt's
  // standard painting. With ColorByRow, row 2 gets the even colour and row 3 the other; without it
  // the column number decides.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool fixed = index.row() == 0 || index.column() == 0;
    if (!Grid->OwnDraw() && !fixed) return QStyledItemDelegate::paint(painter, option, index);
    const FontSpec& font = fixed ? Grid->FixFont : Grid->CellFont;
    QColor brush;
    if (fixed)
      brush = Grid->FixColor;
    else
      brush = IsEven(Grid->ColorByRow ? index.row() : index.column()) ? Grid->EvenColor : Grid->NotEvenColor;
    // An unset colour paints as the grid's own: button face for fixed cells, base else.
    if (!brush.isValid()) brush = Grid->palette().color(fixed ? QPalette::Button : QPalette::Base);
    // The painter is shared with the cells painted next, so its font and pen are put back
    // afterwards.
    painter->save();
    painter->fillRect(option.rect, brush);
    painter->setFont(font.Font);
    painter->setPen(font.Color);
    painter->drawText(option.rect.adjusted(3, 1, 0, 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                      index.data().toString());
    painter->restore();
  }

 private:
  TextGrid* Grid;
};

}  // namespace

// The cells for the view, turned into text only when asked for.
class GridCellModel : public QAbstractTableModel {
 public:
  explicit GridCellModel(QObject* owner) : QAbstractTableModel(owner) {}

  // A table has no child rows, so a valid parent counts 0.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Shown(Data.Rows()); }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Shown(Data.Columns()); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return ToWide(Data.Cell(index.row(), index.column()));
  }

  // The swap stands between the reset calls because the row and column counts change with the
  // data, and the view must drop its old indexes.
  void SetCells(GridCells cells) {
    beginResetModel();
    Data = std::move(cells);
    endResetModel();
  }
  std::string_view Cell(int row, int column) const { return Data.Cell(row, column); }

 private:
  // An empty grid shows the 5 by 5 empty cells of a new one.
  int Shown(int count) const { return Data.Empty() ? 5 : count; }

  GridCells Data;
};

namespace {

// Packs red into the lowest byte: red 0x12, green 0x34, blue 0x56 become 0x563412. An unset colour
// gives an empty string.
std::string PrintColour(const QColor& colour) {
  if (!colour.isValid()) return {};
  return HtmlHexColor(static_cast<unsigned>(colour.red()) | static_cast<unsigned>(colour.green()) << 8 |
                      static_cast<unsigned>(colour.blue()) << 16);
}

}  // namespace

TextGrid::TextGrid(QWidget* parent) : QTableView(parent), Cells(new GridCellModel(this)) {
  setModel(Cells);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setDefaultSectionSize(64);
  verticalHeader()->setDefaultSectionSize(24);
  setShowGrid(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  FixFont = FontSpec{font(), palette().color(QPalette::Text)};
  CellFont = FixFont;
  setItemDelegate(new GridCellDelegate(this));
}

// The width is kept as well as applied, since SetDefaultColWidth and LoadCells both have to put it
// back on column 0.
void TextGrid::SetFixWidth(int width) {
  FixWidth = width;
  setColumnWidth(0, width);
}

int TextGrid::RowCount() const { return model()->rowCount(); }
int TextGrid::ColumnCount() const { return model()->columnCount(); }
std::string TextGrid::CellText(int row, int column) const { return std::string(Cells->Cell(row, column)); }

void TextGrid::SetDefaultColWidth(int width) {
  // Sizes every column, as one call: a loop over a million columns is not.
  horizontalHeader()->setDefaultSectionSize(width);
  // The default size reaches column 0 too, so its own width is set again; 0 means it has none.
  if (FixWidth != 0) setColumnWidth(0, FixWidth);
}

void TextGrid::SetOwnDraw(bool on) {
  OwnDrawOn = on;
  // The delegate asks OwnDraw only while painting, so the visible cells must be repainted.
  viewport()->update();
}

void TextGrid::LoadCells(std::string_view text) {
  GridCells cells = GridCells::Read(text);
  // Checked before the model is touched, so unusable text keeps the cells already shown.
  if (cells.Empty()) return;
  Cells->SetCells(std::move(cells));
  if (FixWidth != 0) setColumnWidth(0, FixWidth);
}

// Builds a string for every cell, unlike the display, so its cost grows with the whole grid.
// Before any load it yields the 5 by 5 empty cells.
StringList TextGrid::PrintPage() const {
  std::vector<StringList> cells(static_cast<std::size_t>(RowCount()));
  for (int r = 0; r < RowCount(); ++r)
    for (int c = 0; c < ColumnCount(); ++c) cells[size_t(r)].push_back(CellText(r, c));
  return GridPrintPage(cells, {PrintColour(FixColor), PrintColour(EvenColor), PrintColour(NotEvenColor), ColorByRow},
                       PrintColumns);
}

void TextGrid::PrintGrid(ResourceLoader& loader, PrintService* printing, UserPrompts& prompts) {
  if (!printing) {
    prompts.ShowMessage(Utf8ToAnsi("Печать недоступна").value());
    return;
  }
  QWidget* owner = parentWidget() ? parentWidget() : this;
  // The viewer exists only until this method returns, so the preview must be done with it by then.
  PageBrowser viewer(loader, owner);
  viewer.hide();
  viewer.SetDefFontName(ToAnsi(CellFont.Font.family()));
  // Qt gives -1 for a font sized in pixels; the viewer then keeps its own default size.
  if (CellFont.Font.pointSize() > 0) viewer.SetDefFontSize(CellFont.Font.pointSize());
  viewer.LoadHtmlLines(PrintPage());
  printing->PreviewHtml(owner, viewer);
}

}  // namespace remont
