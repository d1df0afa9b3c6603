/*
 * Converts captions to and from the label's plain text and passes mouse presses to
 * ReportMouseDown. While automatic sizing is on, a new caption refits the label at once, as does
 * switching it on. The link look changes font, palette, cursor and theme property together.
 */
#include "controls/TSkLabel.h"

#include <QApplication>

#include "controls/ControlLook.h"
#include "controls/MouseDown.h"
#include "platform/QtText.h"

namespace remont {

TSkLabel::TSkLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TSkLabel::SetCaption(const std::string& caption) {
  setText(ToWide(caption));
  if (Auto) adjustSize();
}

std::string TSkLabel::Caption() const { return ToAnsi(text()); }

void TSkLabel::SetAutoSize(bool on) {
  Auto = on;
  if (on) adjustSize();
}

void TSkLabel::SetTextAlign(TAlignment align) {
  const Qt::Alignment horizontal = align == TAlignment::LeftJustify    ? Qt::AlignLeft
                                   : align == TAlignment::RightJustify ? Qt::AlignRight
                                                                       : Qt::AlignHCenter;
  // Only the horizontal part is replaced; the vertical part, top since the constructor, is carried
  // over.
  setAlignment(horizontal | (alignment() & Qt::AlignVertical_Mask));
}

void TSkLabel::SetUrlLook(bool on) {
  QFont f = font();
  f.setBold(false);
  f.setItalic(false);
  f.setStrikeOut(false);
  f.setUnderline(on);
  setFont(f);
  QPalette p = palette();
  // Switching off takes the colour from the application's palette, because the label's own may
  // still hold the blue.
  p.setColor(QPalette::WindowText, on ? QColor(Qt::blue) : QApplication::palette().color(QPalette::WindowText));
  setPalette(p);
  if (on)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
  SetLookProperty(this, "url", on);
}

void TSkLabel::mousePressEvent(QMouseEvent* event) { ReportMouseDown(*this, *event); }

}  // namespace remont
