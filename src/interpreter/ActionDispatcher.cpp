// ExecuteAction: runs an action string command by command against this screen. A
// command the table does not know goes, with the rest of the string, to the owner's
// handler, and the owner runs what follows.
#include <QPointer>

#include "interpreter/CommandTable.h"
#include "interpreter/TSkStract.h"

namespace remont {
namespace {

CommandTable MakeDefaultCommands() {
  CommandTable table;
  AddWindowCommands(table);
  AddControlCommands(table);
  AddMenuCommands(table);
  AddPageCommands(table);
  return table;
}

}  // namespace

const CommandTable& DefaultCommands() {
  static const CommandTable table = MakeDefaultCommands();
  return table;
}

// A command may close the window or free this screen (a modal window's loop runs inside
// it); nothing more runs on a screen that is gone.
void TSkStract::ExecuteAction(const RHelpAction& action) {
  TSkCommand commands(action.Action);
  QPointer<TSkStract> alive(this);
  for (int i = 0; i < commands.Count && alive; ++i) {
    const RCommand& c = commands.Commands[size_t(i)];
    if (const CommandRow* row = DefaultCommands().Find(c.Name)) {
      // Arguments are read only for the commands run here: an open_file argument of a
      // handed-over command asks the user once, when the owner reads it.
      std::string a1 = CommandArg(c.Args, 0, Ctx.Prompts);
      std::string a2 = CommandArg(c.Args, 1, Ctx.Prompts);
      CommandCall call{*this, action, c, std::move(a1), std::move(a2)};
      row->Run(call);
      if (call.Stop) return;
      continue;
    }
    if (!OnAction) continue;
    std::string text = commands.CommandText(i);
    if (!c.Rest.empty()) text += "//" + c.Rest;
    OnAction(RHelpAction{text, action.Height, action.X, action.Y});
    return;
  }
}

void TSkStract::ExecuteActionText(const std::string& text) { ExecuteAction(RHelpAction{text, 0, 0, 0}); }

}  // namespace remont
