// Finding a screen's controls by name, for actions, for keys that name other objects
// and for the owners' handlers.
#include "controls/TSkComboBox.h"
#include "controls/TSkSpeedButton.h"
#include "interpreter/InterpreterMessages.h"
#include "interpreter/ObjectFactory.h"
#include "interpreter/TSkStract.h"
#include "platform/QtText.h"
#include "support/CodePage.h"

namespace remont {
namespace {

// The command an action names: the text before its first "*" (all of it without one).
std::string CommandPart(const std::string& action, std::string* rest = nullptr) {
  std::string tail = action;
  std::string command = CutToken(tail, "*");
  if (rest) *rest = tail;
  return command;
}

}  // namespace

QWidget* TSkStract::FindIn(const TComponentList& list, const std::string& name) const {
  for (QObject* o : list.Controls())
    if (SameText(ToAnsi(o->objectName()), name)) return qobject_cast<QWidget*>(o);
  return nullptr;
}

QWidget* TSkStract::GetControl(const std::string& name) {
  QWidget* control = FindIn(Made.All(), name);
  if (!control) ReportError(messages::ControlNotFound(name));
  return control;
}

QWidget* TSkStract::GetComponent(const std::string& name, ObjectList list) {
  QWidget* control = FindIn(Made.List(list), name);
  if (!control) ReportError(messages::ComponentNotFound(name));
  return control;
}

// A control of the list that is not of the class asked for is not found either.
QWidget* TSkStract::GetOfClass(const std::string& name, const QMetaObject& type) {
  QWidget* control = nullptr;
  for (const ObjectType& row : Ctx.Types) {
    if (row.Class != &type || !row.List) continue;
    control = FindIn(Made.List(*row.List), name);
    break;
  }
  if (control && !type.cast(control)) control = nullptr;
  if (!control) ReportError(messages::ComponentNotFound(name));
  return control;
}

TSkComboBox* TSkStract::FindComboByAction(const std::string& command) {
  for (QObject* o : Made.List(ObjectList::ComboBox).Controls())
    if (auto* combo = qobject_cast<TSkComboBox*>(o); combo && SameText(CommandPart(combo->ActionTemplate), command))
      return combo;
  return nullptr;
}

TSkSpeedButton* TSkStract::FindSpeedButtonByAction(const std::string& command, const std::string& args) {
  for (QObject* o : Made.List(ObjectList::SpButton).Controls()) {
    auto* button = qobject_cast<TSkSpeedButton*>(o);
    if (!button) continue;
    std::string rest;
    if (SameText(CommandPart(button->ClickAction, &rest), command) && (args.empty() || SameText(rest, args)))
      return button;
  }
  return nullptr;
}

}  // namespace remont
