// Finding a screen's controls by name, for actions, for keys that name other objects
// and for the owners' handlers.
#include "controls/ComboBox.h"
#include "controls/ToolButton.h"
#include "interpreter/InterpreterMessages.h"
#include "interpreter/ObjectFactory.h"
#include "interpreter/ScreenInterpreter.h"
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

QWidget* ScreenInterpreter::FindIn(const NamedObjects& list, const std::string& name) const {
  for (QObject* o : list.Controls())
    if (SameText(ToAnsi(o->objectName()), name)) return qobject_cast<QWidget*>(o);
  return nullptr;
}

QWidget* ScreenInterpreter::GetControl(const std::string& name) {
  QWidget* control = FindIn(Made.All(), name);
  if (!control) ReportError(messages::ControlNotFound(name));
  return control;
}

QWidget* ScreenInterpreter::GetComponent(const std::string& name, ObjectList list) {
  QWidget* control = FindIn(Made.List(list), name);
  if (!control) ReportError(messages::ComponentNotFound(name));
  return control;
}

// A control of the list that is not of the class asked for is not found either.
QWidget* ScreenInterpreter::GetOfClass(const std::string& name, const QMetaObject& type) {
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

ComboBox* ScreenInterpreter::FindComboByAction(const std::string& command) {
  for (QObject* o : Made.List(ObjectList::ComboBox).Controls())
    if (auto* combo = qobject_cast<ComboBox*>(o); combo && SameText(CommandPart(combo->ActionTemplate), command))
      return combo;
  return nullptr;
}

ToolButton* ScreenInterpreter::FindSpeedButtonByAction(const std::string& command, const std::string& args) {
  for (QObject* o : Made.List(ObjectList::SpButton).Controls()) {
    auto* button = qobject_cast<ToolButton*>(o);
    if (!button) continue;
    std::string rest;
    if (SameText(CommandPart(button->ClickAction, &rest), command) && (args.empty() || SameText(rest, args)))
      return button;
  }
  return nullptr;
}

}  // namespace remont
