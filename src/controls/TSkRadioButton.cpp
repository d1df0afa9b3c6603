/*
 * Takes focus by click and Tab and applies SetTransparent to itself.
 */
#include "controls/TSkRadioButton.h"

#include "controls/ControlLook.h"

namespace remont {

TSkRadioButton::TSkRadioButton(QWidget* parent) : QRadioButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  SetTransparent(this, true);
}

}  // namespace remont
