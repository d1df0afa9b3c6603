/*
 * Finds a screen's controls by walking the registry's lists in the order the controls were added,
 * so the first match wins. Lookups by name go through FindIn and report a miss; lookups by action
 * compare the command at the head of each control's action text and return null silently.
 */
#include "interpreter/ScreenLookups.h"

#include "controls/ComboBox.h"
#include "controls/ToolButton.h"
#include "interpreter/InterpreterMessages.h"
#include "interpreter/ObjectFactory.h"
#include "interpreter/ScreenObjects.h"
#include "interpreter/ScreenReports.h"
#include "platform/QtText.h"
#include "support/CodePage.h"

namespace remont {
namespace {

// The command an action names: the text before its first "*" (all of it without one).
std::string CommandPart(const std::string& action, std::string* rest = nullptr) {
  // Works on a copy, since CutToken shortens its argument: "open*a*b" gives "open" and leaves
  // "a*b" as the rest.
  std::string tail = action;
  std::string command = CutToken(tail, "*");
  if (rest) *rest = tail;
  return command;
}

}  // namespace

// The first object of that name ends the search, so one that is not a widget gives null even if a
// widget of the same name follows.
QWidget* ScreenLookups::FindIn(const NamedObjects& list, const std::string& name) {
  for (QObject* o : list.Controls())
    if (SameText(ToAnsi(o->objectName()), name)) return qobject_cast<QWidget*>(o);
  return nullptr;
}

QWidget* ScreenLookups::GetControl(const std::string& name) const {
  QWidget* control = FindIn(Objects.All(), name);
  if (!control) Reports.ReportError(messages::ControlNotFound(name));
  return control;
}

QWidget* ScreenLookups::GetComponent(const std::string& name, ObjectList list) const {
  QWidget* control = FindIn(Objects.List(list), name);
  if (!control) Reports.ReportError(messages::ComponentNotFound(name));
  return control;
}

// A control of the list that is not of the class asked for is not found either.
QWidget* ScreenLookups::GetOfClass(const std::string& name, const QMetaObject& type) const {
  QWidget* control = nullptr;
  for (const ObjectType& row : Types) {
    // The class must be exactly the row's own, not a base of it, and rows without a list are
    // passed over. With no fitting row the control stays null and is reported as not found.
    if (row.Class != &type || !row.List) continue;
    control = FindIn(Objects.List(*row.List), name);
    break;
  }
  // Get casts the result statically, so an object of another class must not get through.
  if (control && !type.cast(control)) control = nullptr;
  if (!control) Reports.ReportError(messages::ComponentNotFound(name));
  return control;
}

ComboBox* ScreenLookups::FindComboByAction(const std::string& command) const {
  for (QObject* o : Objects.List(ObjectList::ComboBox).Controls())
    if (auto* combo = qobject_cast<ComboBox*>(o); combo && SameText(CommandPart(combo->ActionTemplate), command))
      return combo;
  return nullptr;
}

ToolButton* ScreenLookups::FindToolButtonByAction(const std::string& command, const std::string& args) const {
  for (QObject* o : Objects.List(ObjectList::SpButton).Controls()) {
    auto* button = qobject_cast<ToolButton*>(o);
    if (!button) continue;
    std::string rest;
    // Empty args accept the first button with the command; otherwise the rest must match too, so
    // "go" with "b" passes over "go*a" and finds "go*b".
    if (SameText(CommandPart(button->ClickAction, &rest), command) && (args.empty() || SameText(rest, args)))
      return button;
  }
  return nullptr;
}

}  // namespace remont
