#include "controls/ToolButton.h"

#include <QMenu>

#include "controls/ControlLook.h"

namespace remont {

ToolButton::ToolButton(QWidget* parent) : QToolButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  // The checked state is the down state; clicks change it only through nextCheckState.
  setCheckable(true);
  SetTransparent(this, true);
}

void ToolButton::SetDown(bool down) {
  Pressed = down;
  setChecked(down);
  if (down) ReleaseGroup();
}

void ToolButton::ToggleDown() { SetDown(!Pressed); }

void ToolButton::SetGroupIndex(int group) {
  Group = group;
  if (Pressed) ReleaseGroup();
}

void ToolButton::SetDropDownMenu(QMenu* menu) {
  DropDown = true;
  setMenu(menu);
  // The arrow is part of the button in this mode even without a menu; pressing it then
  // does nothing.
  setPopupMode(QToolButton::MenuButtonPopup);
}

// Pressed stays as it was: an action that toggles with "sbutton_down" reads it after
// the click, and would undo its own toggle if the click had changed it.
void ToolButton::nextCheckState() {
  if (Group <= 0) return;
  setChecked(true);
  ReleaseGroup();
}

void ToolButton::ReleaseGroup() {
  if (Group <= 0 || !parentWidget()) return;
  for (auto* other : parentWidget()->findChildren<ToolButton*>(Qt::FindDirectChildrenOnly))
    if (other != this && other->Group == Group) other->setChecked(false);
}

}  // namespace remont
