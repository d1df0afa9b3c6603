/*
 * Paints a search result as two lines: the caption with its hit count at the right, and below it a
 * snippet in a smaller font with the hits in bold. The style draws the row's background first and
 * the texts go over it. The height that sizeHint gives has to fit the lines as paint places them.
 */
#include "shell/SearchResultDelegate.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace remont {
namespace {

constexpr int kPad = 3;

// The snippet's font: a tenth smaller, whether the list's font is set in points or pixels.
QFont SmallFont(const QFont& font) {
  QFont small = font;
  // A font set in pixels reports a point size of -1. 20 pixels become 18; a size of 1 would round
  // down to 0, hence the lower limit.
  if (font.pointSizeF() > 0)
    small.setPointSizeF(font.pointSizeF() * 0.9);
  else if (font.pixelSize() > 0)
    small.setPixelSize(std::max(1, font.pixelSize() * 9 / 10));
  return small;
}

// Draws text from x on the baseline, the marked stretches in bold, no further than right;
// the rest is cut with "…".
void DrawMarked(QPainter& painter, const QFont& font, int x, int baseline, int right, const QString& text,
                const QVariantList& marks) {
  QFont bold = font;
  bold.setBold(true);
  int at = 0;
  auto draw = [&](const QString& part, const QFont& f) {
    if (part.isEmpty() || x >= right) return;
    const QFontMetrics metrics(f);
    const QString shown = metrics.elidedText(part, Qt::ElideRight, right - x);
    painter.setFont(f);
    painter.drawText(x, baseline, shown);
    x += metrics.horizontalAdvance(shown);
    // Once a part has been cut, x is moved to the edge so that nothing is drawn after the "…".
    if (shown != part) x = right;
  };
  for (const QVariant& mark : marks) {
    const QPoint m = mark.toPoint();
    // A mark is a start and a length, in rising order; one that overlaps the last or runs past the
    // text is skipped. In "oil filter" the mark (4, 6) draws "oil " plain and "filter" bold,
    // leaving at = 10.
    if (m.x() < at || m.x() + m.y() > text.size()) continue;
    draw(text.mid(at, m.x() - at), font);
    draw(text.mid(m.x(), m.y()), bold);
    at = m.x() + m.y();
  }
  draw(text.mid(at), font);
}

}  // namespace

void SearchResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  QStyleOptionViewItem look = option;
  initStyleOption(&look, index);
  const QString caption = look.text;
  // With the text cleared, the style draws the row without the caption, which is drawn below
  // beside the count.
  look.text.clear();
  QStyle* style = look.widget ? look.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &look, painter, look.widget);
  painter->save();
  const bool selected = option.state & QStyle::State_Selected;
  painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  const QRect r = option.rect.adjusted(kPad, 1, -kPad, -1);
  const QFontMetrics metrics(option.font);
  const QString hits = QString::number(index.data(kHitsRole).toInt());
  const int hitsWidth = metrics.horizontalAdvance(hits);
  painter->setFont(option.font);
  painter->drawText(r.right() - hitsWidth, r.top() + metrics.ascent(), hits);
  painter->drawText(r.left(), r.top() + metrics.ascent(),
                    metrics.elidedText(caption, Qt::ElideRight, r.width() - hitsWidth - 2 * kPad));
  const QFont small = SmallFont(option.font);
  // A selected row keeps the highlighted text colour for its snippet too.
  if (!selected) painter->setPen(option.palette.color(QPalette::PlaceholderText));
  DrawMarked(*painter, small, r.left(), r.top() + metrics.height() + QFontMetrics(small).ascent(), r.right(),
             index.data(kSnippetRole).toString(), index.data(kMarksRole).toList());
  painter->restore();
}

QSize SearchResultDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QFont small = SmallFont(option.font);
  // Two of the 3 extra pixels are the margins paint leaves at the top and bottom.
  const int height = QFontMetrics(option.font).height() + QFontMetrics(small).height() + 3;
  return {QStyledItemDelegate::sizeHint(option, index).width(), height};
}

}  // namespace remont
