/*
 * A combo box that keeps a value for each caption in Values, at the same index as the item.
 * AddItem and Clear change both lists together; adding or removing items through QComboBox
 * directly would shift values against captions.
 */
#include "controls/TSkComboBox.h"

#include <QWheelEvent>

#include "controls/ListResource.h"
#include "platform/QtText.h"

namespace remont {

TSkComboBox::TSkComboBox(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setEditable(true);
  // Typed text must not become an item: it would have no value.
  setInsertPolicy(QComboBox::NoInsert);
  // activated is sent for the user's choice, not when code changes the index.
  connect(this, &QComboBox::activated, this, &TSkComboBox::Changed);
}

void TSkComboBox::SetReadOnly(bool on) {
  setEditable(!on);
  setInsertPolicy(QComboBox::NoInsert);
}

void TSkComboBox::AddItem(const std::string& caption, const std::string& value) {
  addItem(ToWide(caption));
  Values.push_back(value);
}

void TSkComboBox::FillFromLines(const StringList& lines) {
  // Each line is a copy because CutToken takes the caption off it, leaving the value: "Oak;12"
  // gives "Oak" and "12".
  for (std::string line : lines) {
    std::string caption = CutToken(line, ";");
    if (!caption.empty()) AddItem(caption, line);
  }
}

void TSkComboBox::Clear() {
  clear();
  Values.clear();
}

std::string TSkComboBox::SelectedValue() const {
  const int index = currentIndex();
  // The index is -1 when nothing is selected.
  if (index < 0 || index >= int(Values.size())) return {};
  return Values[std::size_t(index)];
}

void TSkComboBox::LoadList(ResourceLoader& loader, const std::string& name) {
  Clear();
  const StringList lines = ReadResourceLines(loader, name);
  if (!lines.empty()) FillFromLines(lines);
}

void TSkComboBox::wheelEvent(QWheelEvent* event) {
  // Taken and dropped: neither the selection nor a scrolling parent moves.
  event->accept();
}

}  // namespace remont
