// ExecuteAction: runs an action string command by command against this screen. A
// command the table does not know goes, with the rest of the string, to the owner's
// handler, and the owner runs what follows.
#include <QPointer>

#include "interpreter/CommandTable.h"
#include "interpreter/ScreenInterpreter.h"

namespace remont {
namespace {

CommandTable MakeDefaultCommands() {
  CommandTable table;
  AddWindowCommands(table);
  AddControlCommands(table);
  AddMenuCommands(table);
  AddPageCommands(table);
  AddImageCommands(table);

  AddMediaCommands(table);
  return table;
}

}  // namespace

// Counts the actions under way on a screen; a screen let go meanwhile goes after the last.
class RunningAction {
 public:
  explicit RunningAction(ScreenInterpreter& screen) : Screen(&screen) { ++screen.RunDepth; }
  ~RunningAction() {
    if (!Screen || --Screen->RunDepth > 0 || !Screen->FreeWhenDone) return;
    // The control whose event started the action is still on the stack.
    Screen->deleteLater();
  }
  RunningAction(const RunningAction&) = delete;
  RunningAction& operator=(const RunningAction&) = delete;

 private:
  QPointer<ScreenInterpreter> Screen;
};

void FreeScreen(std::unique_ptr<ScreenInterpreter>& screen) {
  if (!screen || !screen->Running()) {
    screen.reset();
    return;
  }
  screen->FreeWhenDone = true;
  // It deletes itself once its last action is done.
  static_cast<void>(screen.release());
}

const CommandTable& DefaultCommands() {
  static const CommandTable table = MakeDefaultCommands();
  return table;
}

// A command may close the window and its owner let this screen go (FreeScreen): the
// screen stays until the action is done but runs nothing more of it, as one deleted
// outright does not.
void ScreenInterpreter::ExecuteAction(const ParsedAction& action) {
  ActionParser commands(action.Action);
  RunningAction running(*this);
  QPointer<ScreenInterpreter> alive(this);
  for (int i = 0; i < commands.Count && alive && !FreeWhenDone; ++i) {
    const ActionCommand& c = commands.Commands[size_t(i)];
    if (const CommandRow* row = DefaultCommands().Find(c.Name)) {
      // Arguments are read only for the commands run here: an open_file argument of a
      // handed-over command asks the user once, when the owner reads it.
      std::string a1 = CommandArg(c.Args, 0, Ctx.Prompts);
      std::string a2 = CommandArg(c.Args, 1, Ctx.Prompts);
      CommandCall call{Commands, action, c, std::move(a1), std::move(a2)};
      row->Run(call);
      if (call.Stop) return;
      continue;
    }
    if (!OnAction) continue;
    std::string text = commands.CommandText(i);
    if (!c.Rest.empty()) text += "//" + c.Rest;
    OnAction(ParsedAction{text, action.Height, action.X, action.Y});
    return;
  }
}

void ScreenInterpreter::ExecuteActionText(const std::string& text) { ExecuteAction(ParsedAction{text, 0, 0, 0}); }

}  // namespace remont
