/*
 * Draws a push button in two steps, first the style's button without its text and then the caption
 * with the chosen alignment and wrapping. The setters only store their value and ask for a
 * repaint; paintEvent reads it.
 */
#include "controls/Button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "controls/ControlLook.h"

namespace remont {
namespace {

Qt::Alignment HorizontalFlag(TextAlignment align) {
  switch (align) {
    case TextAlignment::LeftJustify:
      return Qt::AlignLeft;
    case TextAlignment::RightJustify:
      return Qt::AlignRight;
    case TextAlignment::Center:
      break;
  }
  return Qt::AlignHCenter;
}

}  // namespace

Button::Button(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // In a dialog an auto-default button could be pressed by an Enter typed in another control.
  setAutoDefault(false);
  SetTransparent(this, true);
}

void Button::SetTextAlign(TextAlignment align) {
  Align = align;
  update();
}

void Button::SetWordWrap(bool on) {
  Wrap = on;
  update();
}

void Button::keyPressEvent(QKeyEvent* event) {
  // A held key clicks once, as its repeats are passed on. Enter with Ctrl or Alt is passed on too.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat() &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void Button::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  // With the text left in, the style would draw the caption a second time under ours.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  int flags = int(HorizontalFlag(Align) | Qt::AlignVCenter) | Qt::TextShowMnemonic;
  if (Wrap) flags |= Qt::TextWordWrap;
  painter.drawItemText(room, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace remont
