#pragma once
// The structure files' speed button ("sp_button"): a button that can stay down, alone or
// one of a group, and that can carry a drop-down arrow opening a pop menu.
#include <QToolButton>
#include <string>

class QMenu;

namespace remont {

class ToolButton : public QToolButton {
  Q_OBJECT
 public:
  explicit ToolButton(QWidget* parent);

  // Run by a click on the button (not on its arrow), with its height and screen origin.
  std::string ClickAction;
  // The remembered down state, set only by SetDown and ToggleDown; a click and the
  // release by another button of the group change only the state shown.
  bool Pressed = false;

  // Shown down or up, Pressed the same; going down shows the rest of the group up.
  void SetDown(bool down);
  void ToggleDown();

  // Speed buttons of one parent with the same group index above 0 stay down one at a
  // time; a click puts a grouped button down. Group 0 buttons change only by SetDown.
  void SetGroupIndex(int group);
  int GroupIndex() const { return Group; }

  // Shows the drop-down arrow; it opens menu, or nothing while menu is none.
  void SetDropDownMenu(QMenu* menu);
  bool HasDropDown() const { return DropDown; }

 protected:
  void nextCheckState() override;

 private:
  void ReleaseGroup();

  int Group = 0;
  bool DropDown = false;
};

}  // namespace remont
