#pragma once
// Action strings: commands separated by "//", arguments by "*".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/Text.h"

namespace remont {

struct ActionCommand {
  std::string Name;  // lower-cased
  std::string Text;  // everything after the name's first "*", as written
  StringList Args;   // the non-empty arguments
  std::string Rest;  // the action string after this command's "//"
};

class ActionParser {
 public:
  explicit ActionParser(std::string_view text);
  std::string CommandText(int i) const;

  int Count = 0;
  std::vector<ActionCommand> Commands;
};

// The lower-cased name of the string's first command; empty when it has none.
std::string FirstCommandName(std::string_view text);

// What every action handler receives; Height, X and Y place a menu under its button.
struct ParsedAction {
  std::string Action;
  std::int32_t Height = 0;
  std::int32_t X = 0;
  std::int32_t Y = 0;
};

}  // namespace remont
