#pragma once
// The dispatcher's command words, one row each, as the factory has one row per object
// type. Rows come in groups by concern; a group joins the table with its controls.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/CommandContext.h"
#include "support/ActionParser.h"

namespace remont {

// One command of a running action.
struct CommandCall {
  CommandContext& Screen;
  // The running action: Height, X and Y of the control it came from.
  const ParsedAction& Action;
  const ActionCommand& Command;
  // The first two arguments as the handlers read them (CommandArg); empty when missing.
  std::string A1;
  std::string A2;
  // Set by a command after which nothing of the action may run.
  bool Stop = false;
};

struct CommandRow {
  std::string Name;  // lower case
  void (*Run)(CommandCall& call);
};

// Rows found by their lower-case Name; the dispatcher's and every owner's table.
template <class Row>
class RowTable {
 public:
  RowTable() = default;
  RowTable(std::initializer_list<Row> rows) : Rows(rows) {}
  void Add(Row row) { Rows.push_back(std::move(row)); }
  const Row* Find(std::string_view name) const {
    for (const Row& row : Rows)
      if (row.Name == name) return &row;
    return nullptr;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Row& row : Rows) names.push_back(row.Name);
    return names;
  }

 private:
  std::vector<Row> Rows;
};

using CommandTable = RowTable<CommandRow>;

// The groups.
void AddWindowCommands(CommandTable& table);
void AddControlCommands(CommandTable& table);
void AddMenuCommands(CommandTable& table);
void AddPageCommands(CommandTable& table);
void AddImageCommands(CommandTable& table);

void AddMediaCommands(CommandTable& table);

// Every command the dispatcher knows.
const CommandTable& DefaultCommands();

}  // namespace remont
