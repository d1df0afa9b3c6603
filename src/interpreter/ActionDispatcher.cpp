// ExecuteAction: runs an action string command by command. The commands of the screen's
// controls join the table as their controls arrive; a command the table does not know
// goes, with the rest of the string, to the owner's handler.
#include "interpreter/TSkStract.h"

namespace remont {

void TSkStract::ExecuteAction(const RHelpAction& action) {
  TSkCommand commands(action.Action);
  for (int i = 0; i < commands.Count; ++i) {
    const RCommand& c = commands.Commands[size_t(i)];
    if (c.Name == "nil") continue;
    if (!OnAction) continue;
    std::string text = commands.CommandText(i);
    if (!c.Rest.empty()) text += "//" + c.Rest;
    OnAction(RHelpAction{text, action.Height, action.X, action.Y});
    return;
  }
}

void TSkStract::ExecuteActionText(const std::string& text) { ExecuteAction(RHelpAction{text, 0, 0, 0}); }

}  // namespace remont
