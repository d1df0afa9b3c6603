// How a click, a change or a key on a control becomes an action: the row of the type
// whose class sent it decides, the first matching row of the type table.
#include "interpreter/ControlEvents.h"
#include "interpreter/ObjectFactory.h"
#include "interpreter/ScreenInterpreter.h"
#include "support/NoShell.h"

namespace remont {

ShellServices& ShellOf(ScreenInterpreter& s) { return ShellOrNone(s.Context().Shell); }

ParsedAction PlainAction(std::string action) { return ParsedAction{std::move(action), 0, 0, 0}; }

ParsedAction ActionUnder(const std::string& action, const QWidget& control) {
  const QPoint origin = control.mapToGlobal(QPoint(0, 0));
  return ParsedAction{action, control.height(), origin.x(), origin.y()};
}

namespace {

// The first row whose class the sender is of decides.
template <class Run>
void RunFirstMatch(ScreenInterpreter& interpreter, const ObjectTypeTable& types, Run run) {
  for (const ObjectType& row : types) {
    std::optional<ParsedAction> action = run(row);
    if (!action) continue;
    if (!action->Action.empty()) interpreter.ExecuteAction(*action);
    return;
  }
}

}  // namespace

void ScreenInterpreter::ControlClicked(QObject* sender) {
  RunFirstMatch(*this, Ctx.Types,
                [&](const ObjectType& row) { return row.Click ? row.Click(*this, sender) : std::nullopt; });
}

// The key itself still reaches the control.
void ScreenInterpreter::ControlKeyDown(QObject* sender, int key) {
  RunFirstMatch(*this, Ctx.Types,
                [&](const ObjectType& row) { return row.Key ? row.Key(*this, sender, key) : std::nullopt; });
}

}  // namespace remont
