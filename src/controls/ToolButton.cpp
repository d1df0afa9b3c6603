#include "controls/ToolButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>

#include "controls/ControlLook.h"

namespace remont {
namespace {

// Checkable only to show the down state, a speed button would be announced as a check
// box. It is a push button, with a drop-down arrow a menu button; one of a group stays
// down as a toggle does, and says so as checked.
class ToolButtonAccessible : public QAccessibleWidget {
 public:
  explicit ToolButtonAccessible(ToolButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QAccessible::Role role() const override {
    return Button()->HasDropDown() ? QAccessible::ButtonMenu : QAccessible::Button;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = Button()->GroupIndex() > 0;
    state.checked = state.checkable && Button()->isChecked();
    state.pressed = !state.checkable && (Button()->isDown() || Button()->isChecked());
    return state;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && Button()->accessibleName().isEmpty()) return Button()->text().remove('&');
    return QAccessibleWidget::text(kind);
  }
  QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
  void doAction(const QString& name) override {
    if (name != pressAction()) return QAccessibleWidget::doAction(name);
    if (Button()->isEnabled()) Button()->click();
  }

 private:
  ToolButton* Button() const { return static_cast<ToolButton*>(widget()); }
};

QAccessibleInterface* ToolButtonInterface(const QString& className, QObject* object) {
  return className == QLatin1String("remont::ToolButton") ? new ToolButtonAccessible(static_cast<ToolButton*>(object))
                                                          : nullptr;
}

}  // namespace

ToolButton::ToolButton(QWidget* parent) : QToolButton(parent) {
  static const bool kAccessibleInstalled = [] {
    QAccessible::installFactory(ToolButtonInterface);
    return true;
  }();
  (void)kAccessibleInstalled;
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
