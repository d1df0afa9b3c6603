#pragma once
// The structure files' combo box ("combo_box"): every item carries a hidden value, the
// mouse wheel never changes the selection.
#include <QComboBox>
#include <string>

#include "support/Text.h"

namespace remont {

class ResourceLoader;

class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent);

  // Filled with the selected item's value on every change; never appended to.
  std::string ActionTemplate;
  // One per item.
  StringList Values;

  // On: a drop-down list; off: the text can be edited (typed text adds no item).
  void SetReadOnly(bool on);
  bool ReadOnly() const { return !isEditable(); }
  void AddItem(const std::string& caption, const std::string& value);
  // "caption;value" per line; a line with an empty caption adds nothing.
  void FillFromLines(const StringList& lines);
  void Clear();
  // Empty without values or without a current item.
  std::string SelectedValue() const;
  // Clears, then fills from the resource's lines when it has any.
  void LoadList(ResourceLoader& loader, const std::string& name);

 signals:
  // The user picked an item (also by the keyboard); setting the index in code is silent.
  void Changed();

 protected:
  void wheelEvent(QWheelEvent* event) override;
  // The platform's look marks no focus on a combo box that cannot be typed in.
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace remont
