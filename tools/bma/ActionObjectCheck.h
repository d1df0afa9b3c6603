#pragma once
// The objects an action's commands name by their first argument: the viewer looks each
// up when the command runs and shows a box when it is not on the screen.
#include <string>
#include <vector>

#include "interpreter/ManualCheck.h"
#include "support/ActionParser.h"

namespace remont {

// Why the object the command names is not to be found among the files' objects; empty
// when it is there, or when the command names no object.
std::string MissingObject(const std::vector<const CheckedFile*>& screen, const ActionCommand& command);

void CheckActionObjects(const CheckedManual& manual, std::vector<CheckFinding>& findings);

}  // namespace remont
