/*
 * Draws one diagram row from rectangles worked out beforehand. Recalc() turns size, margin,
 * separator height and value into the bar, text and separator areas, and paintEvent() only fills
 * and writes into them. A resize recalculates by itself; after SetValue() or a change to a public
 * field, Refresh() must be called to bring the areas up to date and repaint.
 */
#include "controls/DiagramBar.h"

#include <QLocale>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

#include "diagram/DiagramData.h"
#include "platform/QtText.h"

namespace remont {

DiagramBar::DiagramBar(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(false);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::gray);
  setPalette(colours);
  resize(150, 20);
}

void DiagramBar::Recalc(int width, int height) {
  const int m = Margin;
  const int s = SeparatorHeight;
  // A maximum of 0 would divide by zero, so the unit is 0 then.
  UnitWidth = MaxValue == 0 ? 0 : (width - 2 * m) / MaxValue;
  const int right = BarEnd(width, m, MaxValue, Value);
  // The corner points belong to the rectangle, hence the - 1. With height 20, margin 2 and
  // separator 2, the bar covers rows 2 to 15 and the separator rows 18 and 19.
  BarRect = QRect(QPoint(m, m), QPoint(right - 1, height - m - s - 1));
  TextRect = QRect(QPoint(m + 5, m), QPoint(width - 2 * m - 1, height - m - s - 1));
  SeparatorRect = QRect(QPoint(0, height - s), QPoint(width - 1, height - 1));
}

void DiagramBar::Refresh() {
  Recalc(width(), height());
  update();
}

QString DiagramBar::NumberText(double value) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
  return locale.toString(value, 'g', 15);
}

void DiagramBar::DrawText(QPainter& painter, const FontSpec* font, const QString& text, Qt::Alignment align) {
  painter.setFont(font ? font->Font : QFont(QStringLiteral("Verdana")));
  painter.setPen(font ? font->Color : QColor(Qt::white));
  painter.drawText(TextRect, static_cast<int>(align | Qt::AlignVCenter | Qt::TextSingleLine), text);
}

void DiagramBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  // A negative value gives an empty rectangle: no bar.
  if (Value != 0 && BarRect.isValid()) painter.fillRect(BarRect, BarColor);
  painter.fillRect(SeparatorRect, SeparatorColor);
  DrawText(painter, CaptionFont, ToWide(Caption), Qt::AlignLeft);
  ValueText = NumberText(Value);
  DrawText(painter, NumberFont, ValueText, Qt::AlignRight);
}

void DiagramBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Recalc(event->size().width(), event->size().height());
}

}  // namespace remont
