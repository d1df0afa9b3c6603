#pragma once
// An owner's commands as a table, as the dispatcher's are: the first command of the action
// handed over to the owner picks the row, and the row decides what becomes of the rest of
// the string. A command no row names is shown as it came.
#include <string>
#include <utility>

#include "interpreter/CommandTable.h"
#include "support/ActionParser.h"
#include "support/UserPrompts.h"

namespace remont {

template <class Owner>
struct OwnerCommandRow {
  std::string Name;  // lower case
  void (Owner::*Run)(const ParsedAction& action);
};

template <class Owner>
using OwnerCommands = RowTable<OwnerCommandRow<Owner>>;

template <class Owner>
void RunOwnerCommand(const OwnerCommands<Owner>& table, Owner& owner, const ParsedAction& action,
                     UserPrompts& prompts) {
  if (const OwnerCommandRow<Owner>* row = table.Find(FirstCommandName(action.Action)))
    (owner.*row->Run)(action);
  else
    prompts.ShowMessage(action.Action);
}

}  // namespace remont
