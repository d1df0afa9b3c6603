/*
 * Paints a push button in two passes: the style draws the button without its caption, then the
 * caption goes into the contents area with the chosen alignment and wrapping. The setters only
 * store their value and ask for a repaint.
 */
#include "controls/TSkButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "controls/ControlLook.h"

namespace remont {
namespace {

Qt::Alignment HorizontalFlag(TAlignment align) {
  switch (align) {
    case TAlignment::LeftJustify:
      return Qt::AlignLeft;
    case TAlignment::RightJustify:
      return Qt::AlignRight;
    case TAlignment::Center:
      break;
  }
  return Qt::AlignHCenter;
}

}  // namespace

TSkButton::TSkButton(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Keeps a focused button in a dialog from becoming its default button, which Enter would press.
  setAutoDefault(false);
  SetTransparent(this, true);
}

void TSkButton::SetTextAlign(TAlignment align) {
  Align = align;
  update();
}

void TSkButton::SetWordWrap(bool on) {
  Wrap = on;
  update();
}

void TSkButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Saved before the text is cleared; otherwise the style would draw the caption too, under ours.
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  int flags = int(HorizontalFlag(Align) | Qt::AlignVCenter) | Qt::TextShowMnemonic;
  if (Wrap) flags |= Qt::TextWordWrap;
  painter.drawItemText(room, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace remont
