#pragma once
// The program's fixed screens for the manual checker: the commands each screen's owner
// handler knows, by the structure file it loads (what an action may hand over there
// besides the dispatcher's commands), and the files the main window carries.
#include "interpreter/ManualCheck.h"

namespace remont {

FixedScreens ProgramScreens();

}  // namespace remont
