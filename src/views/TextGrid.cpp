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

std::string PrintColour(const QColor& colour) {
  if (!colour.isValid()) return {};
  return HtmlHexColor(static_cast<unsigned>(colour.red()) | static_cast<unsigned>(colour.green()) << 8 |
                      static_cast<unsigned>(colour.blue()) << 16);
}

}  // namespace

TextGrid::TextGrid(QWidget* parent) : QTableWidget(5, 5, parent) {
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

void TextGrid::SetFixWidth(int width) {
  FixWidth = width;
  setColumnWidth(0, width);
}

void TextGrid::SetDefaultColWidth(int width) {
  horizontalHeader()->setDefaultSectionSize(width);
  for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, width);
  if (FixWidth != 0) setColumnWidth(0, FixWidth);
}

void TextGrid::SetOwnDraw(bool on) {
  OwnDrawOn = on;
  viewport()->update();
}

void TextGrid::LoadCells(const StringList& lines) {
  GridTable model;
  model.LoadData(lines);
  if (model.LineCount == 0 || model.CellCount == 0) return;
  setRowCount(model.LineCount);
  setColumnCount(model.CellCount);
  for (int r = 0; r < model.LineCount; ++r)
    for (int c = 0; c < model.CellCount; ++c)
      setItem(r, c, new QTableWidgetItem(ToWide(model.Rows[size_t(r)][size_t(c)])));
  if (FixWidth != 0) setColumnWidth(0, FixWidth);
}

StringList TextGrid::PrintPage() const {
  std::vector<StringList> cells(static_cast<std::size_t>(rowCount()));
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) {
      const QTableWidgetItem* cell = item(r, c);
      cells[size_t(r)].push_back(cell ? ToAnsi(cell->text()) : std::string());
    }
  return GridPrintPage(cells, {PrintColour(FixColor), PrintColour(EvenColor), PrintColour(NotEvenColor), ColorByRow},
                       PrintColumns);
}

void TextGrid::PrintGrid(ResourceLoader& loader, PrintService* printing, UserPrompts& prompts) {
  if (!printing) {
    prompts.ShowMessage(Utf8ToAnsi("Печать недоступна").value());
    return;
  }
  QWidget* owner = parentWidget() ? parentWidget() : this;
  PageBrowser viewer(loader, owner);
  viewer.hide();
  viewer.SetDefFontName(ToAnsi(CellFont.Font.family()));
  if (CellFont.Font.pointSize() > 0) viewer.SetDefFontSize(CellFont.Font.pointSize());
  viewer.LoadHtmlLines(PrintPage());
  printing->PreviewHtml(owner, viewer);
}

}  // namespace remont
