/*
 * Splits an action string into commands with their arguments, and joins a parsed command back into
 * text.
 */
#include "support/ActionParser.h"

#include "support/CodePage.h"

namespace remont {

ActionParser::ActionParser(std::string_view text) {
  std::string remaining(text);
  while (!remaining.empty()) {
    std::string command = CutToken(remaining, "//");
    std::string name = CutToken(command, "*");
    // An empty piece, like the middle one of "a////b", adds no command.
    if (name.empty()) continue;
    // Text is copied before the loop below consumes command: "Go*a**b//X" gives Name "go", Text
    // "a**b", Args "a" and "b", Rest "X".
    ActionCommand parsed{AnsiLowerCase(name), command, {}, remaining};
    while (!command.empty()) {
      std::string arg = CutToken(command, "*");
      if (!arg.empty()) parsed.Args.push_back(std::move(arg));
    }
    Commands.push_back(std::move(parsed));
    ++Count;
  }
}

// Rebuilt from Args, so "Go*a**b" comes back as "go*a*b".
std::string ActionParser::CommandText(int i) const {
  if (i < 0 || i >= Count) return {};
  const ActionCommand& c = Commands[static_cast<std::size_t>(i)];
  std::string text = c.Name;
  for (const std::string& arg : c.Args) text.append("*").append(arg);
  return text;
}

std::string FirstCommandName(std::string_view text) {
  ActionParser commands(text);
  return commands.Count > 0 ? commands.Commands[0].Name : std::string();
}

}  // namespace remont
