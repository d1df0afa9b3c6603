/*
 * Keeps a hidden value beside each of Qt's own items, joined by index alone: AddItem appends to
 * both lists, Clear empties both, and SelectedValue reads the value at the current index. Lines of
 * caption and value come in through FillFromLines, which LoadList calls after clearing. A pick by
 * the user reaches Changed through activated, which Qt does not emit when code sets the index.
 */
#include "controls/ComboBox.h"

#include <QWheelEvent>

#include "controls/ControlLook.h"
#include "controls/ListResource.h"
#include "platform/QtText.h"

namespace remont {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setEditable(true);
  // Typed text must not become an item: it would have no value.
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, &QComboBox::activated, this, &ComboBox::Changed);
}

void ComboBox::SetReadOnly(bool on) {
  setEditable(!on);
  setInsertPolicy(QComboBox::NoInsert);
}

void ComboBox::AddItem(const std::string& caption, const std::string& value) {
  addItem(ToWide(caption));
  Values.push_back(value);
}

void ComboBox::FillFromLines(const StringList& lines) {
  for (std::string line : lines) {
    // CutToken leaves the rest in line, so "Red;r1" adds the caption "Red" with the value "r1".
    std::string caption = CutToken(line, ";");
    if (!caption.empty()) AddItem(caption, line);
  }
}

void ComboBox::Clear() {
  clear();
  Values.clear();
}

std::string ComboBox::SelectedValue() const {
  const int index = currentIndex();
  if (index < 0 || index >= int(Values.size())) return {};
  return Values[std::size_t(index)];
}

void ComboBox::LoadList(ResourceLoader& loader, const std::string& name) {
  Clear();
  const StringList lines = ReadResourceLines(loader, name);
  if (!lines.empty()) FillFromLines(lines);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
  // Taken and dropped: neither the selection nor a scrolling parent moves.
  event->accept();
}

void ComboBox::paintEvent(QPaintEvent* event) {
  QComboBox::paintEvent(event);
  if (hasFocus() && !isEditable()) PaintFocusRim(this, palette());
}

}  // namespace remont
