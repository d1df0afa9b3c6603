/*
 * Shows caption text in a QLabel, cutting a single line that does not fit and offering the whole
 * of it in a tooltip. Changes of caption, wrapping, size or font lead to UpdateElidedTip. That
 * method and paintEvent both ask ShownText, so the tooltip and the drawing agree on what is cut,
 * while text() keeps the full caption.
 */
#include "controls/Label.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>

#include "controls/ControlLook.h"
#include "controls/MouseDown.h"
#include "platform/QtText.h"

namespace remont {

Label::Label(QWidget* parent) : QLabel(parent) {
  // Plain text keeps tags in a caption from being read as markup; ShownText cuts no other format.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::SetCaption(const std::string& caption) {
  setText(ToWide(caption));
  if (Auto) adjustSize();
  UpdateElidedTip();
}

std::string Label::Caption() const { return ToAnsi(text()); }

void Label::SetAutoSize(bool on) {
  Auto = on;
  if (on) adjustSize();
  UpdateElidedTip();
}

void Label::SetWordWrap(bool on) {
  setWordWrap(on);
  UpdateElidedTip();
}

// A frameless label 80 pixels wide with a margin of 2 leaves 76 for the text.
QRect Label::TextRoom() const { return contentsRect().adjusted(margin(), margin(), -margin(), -margin()); }

QString Label::ShownText() const {
  if (wordWrap() || Auto || text().contains('\n') || textFormat() != Qt::PlainText) return text();
  return fontMetrics().elidedText(text(), Qt::ElideRight, TextRoom().width());
}

// A tooltip equal to ElidedTip counts as set here: it follows the text while that is cut and goes
// once it fits. Another tooltip is left alone.
void Label::UpdateElidedTip() {
  const bool cut = ShownText() != text();
  if (cut && (toolTip().isEmpty() || toolTip() == ElidedTip)) {
    ElidedTip = text();
    setToolTip(ElidedTip);
  } else if (!cut && !ElidedTip.isEmpty() && toolTip() == ElidedTip) {
    ElidedTip.clear();
    setToolTip({});
  }
}

void Label::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  UpdateElidedTip();
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) UpdateElidedTip();
}

void Label::paintEvent(QPaintEvent* event) {
  const QString shown = ShownText();
  // QLabel would draw the whole text, so a cut one is painted by hand, frame first.
  if (shown == text()) return QLabel::paintEvent(event);
  QPainter painter(this);
  drawFrame(&painter);
  style()->drawItemText(&painter, TextRoom(), int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                        isEnabled(), shown, foregroundRole());
}

void Label::SetTextAlign(TextAlignment align) {
  const Qt::Alignment horizontal = align == TextAlignment::LeftJustify    ? Qt::AlignLeft
                                   : align == TextAlignment::RightJustify ? Qt::AlignRight
                                                                          : Qt::AlignHCenter;
  setAlignment(horizontal | (alignment() & Qt::AlignVertical_Mask));
}

void Label::SetUrlLook(bool on) {
  QFont f = font();
  f.setBold(false);
  f.setItalic(false);
  f.setStrikeOut(false);
  f.setUnderline(on);
  setFont(f);
  QPalette p = palette();
  // Off takes the application's colour, as the label's own palette may still hold the blue.
  p.setColor(QPalette::WindowText, on ? QColor(Qt::blue) : QApplication::palette().color(QPalette::WindowText));
  setPalette(p);
  if (on)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
  SetLookProperty(this, "url", on);
}

void Label::mousePressEvent(QMouseEvent* event) { ReportMouseDown(*this, *event); }

}  // namespace remont
