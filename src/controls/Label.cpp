#include "controls/Label.h"

#include <QApplication>

#include "controls/ControlLook.h"
#include "controls/MouseDown.h"
#include "platform/QtText.h"

namespace remont {

Label::Label(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::SetCaption(const std::string& caption) {
  setText(ToWide(caption));
  if (Auto) adjustSize();
}

std::string Label::Caption() const { return ToAnsi(text()); }

void Label::SetAutoSize(bool on) {
  Auto = on;
  if (on) adjustSize();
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
