#include "controls/ScreenReaderNames.h"

#include <QAbstractButton>
#include <QLabel>

namespace remont {
namespace {

bool ShowsOwnText(const QWidget& control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return !button->text().isEmpty();
  return qobject_cast<const QLabel*>(&control) != nullptr;
}

// Panels and pictures the user never reaches would only be noise to listen to; one with
// a hint is meant to be looked at.
bool UserReaches(const QWidget& control) {
  return control.focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(&control) ||
         !control.toolTip().isEmpty();
}

bool HasTiedLabel(const QWidget& control) {
  if (!control.parentWidget()) return false;
  for (const QLabel* label : control.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (label->buddy() == &control) return true;
  return false;
}

}  // namespace

void NameForScreenReader(QWidget& control) {
  if (!control.accessibleName().isEmpty() || ShowsOwnText(control) || !UserReaches(control) || HasTiedLabel(control))
    return;
  control.setAccessibleName(control.toolTip().isEmpty() ? control.objectName() : control.toolTip());
}

// A label beside the control is followed as its text changes; the bus looks for tied
// labels among the control's siblings only, so one elsewhere lends the text it has now.
void TieLabel(QLabel& label, QWidget& control) {
  label.setBuddy(&control);
  const bool sibling = label.parentWidget() == control.parentWidget();
  control.setAccessibleName(sibling ? QString() : label.text().remove('&'));
}

}  // namespace remont
