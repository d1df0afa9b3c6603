#pragma once
// The structure files' check box ("check_box"): fills its action template with its state
// and enables or disables the controls it names.
#include <QCheckBox>
#include <string>

#include "support/Text.h"

namespace remont {

class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent);

  // Filled with "1" or "0" on a click.
  std::string ActionTemplate;
  // Lower-cased names of the controls enabled while the box is checked.
  StringList EnableNames;

  // Every piece between ";" is appended, lower-cased, empty pieces included.
  void AddEnableNames(const std::string& text);
};

}  // namespace remont
