/*
 * Sets up a radio button that takes keyboard focus and is marked transparent.
 */
#include "controls/RadioButton.h"

#include "controls/ControlLook.h"

namespace remont {

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  SetTransparent(this, true);
}

}  // namespace remont
