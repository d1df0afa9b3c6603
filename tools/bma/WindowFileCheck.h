#pragma once
// The files the program's own windows load, which no other file names: a missing or
// empty one opens its window empty, with a box, every time.
#include "interpreter/ManualCheck.h"

namespace remont {

void CheckWindowFiles(const CheckedManual& manual, std::vector<CheckFinding>& findings);

}  // namespace remont
