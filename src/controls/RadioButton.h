#pragma once
// The structure files' radio button ("r_button"); radio buttons of one parent exclude
// each other.
#include <QRadioButton>

namespace remont {

class RadioButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit RadioButton(QWidget* parent);
};

}  // namespace remont
