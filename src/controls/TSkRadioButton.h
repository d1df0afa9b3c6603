#pragma once
// The structure files' radio button ("r_button"); radio buttons of one parent exclude
// each other.
#include <QRadioButton>

namespace remont {

class TSkRadioButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit TSkRadioButton(QWidget* parent);
};

}  // namespace remont
