#pragma once
// The commands each fixed screen's owner handler knows, by the structure file it loads:
// what an action may hand over on that screen besides the dispatcher's commands.
#include <map>
#include <string>

#include "support/Text.h"

namespace remont {

std::map<std::string, StringList> FixedScreenOwnerCommands();

}  // namespace remont
