#include "controls/LineEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

#include "platform/QtText.h"
#include "support/Errors.h"
#include "support/Text.h"

namespace remont {
namespace {

bool AllDigits(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The keys that type a character: every key with text except Delete, and Backspace, which
// types a control character even where the platform gives it no text.
bool TypesNonDigit(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Backspace) return true;
  if (event.key() == Qt::Key_Delete || event.text().isEmpty()) return false;
  return !AllDigits(event.text());
}

}  // namespace

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) { setFocusPolicy(Qt::StrongFocus); }

int LineEdit::NumberValue() const {
  if (!OnlyNumber || text().isEmpty()) return 0;
  try {
    return StrToInt(ToAnsi(text()));
  } catch (const ConversionError&) {
    return 0;
  }
}

void LineEdit::SetNumberValue(int n) {
  setText(QString::number(n));
  PushMin();
}

void LineEdit::SetMinValue(int n) {
  MinValue = n;
  if (NumberValue() < n) SetNumberValue(n);
}

void LineEdit::SetMinLink(LineEdit* box) { Link = (box && box->OnlyNumber) ? box : nullptr; }

void LineEdit::PushMin() {
  // A box linked to itself has its minimum already.
  if (Link && Link != this) Link->SetMinValue(NumberValue());
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
  emit KeyDown(event->key(), event->modifiers());
  if (OnlyNumber && TypesNonDigit(*event)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void LineEdit::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  if (!OnlyNumber) return;
  if (NumberValue() < MinValue)
    SetNumberValue(MinValue);
  else
    PushMin();
}

void LineEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (OnlyNumber && !AllDigits(event->commitString())) {
    event->accept();
    return;
  }
  QLineEdit::inputMethodEvent(event);
}

}  // namespace remont
