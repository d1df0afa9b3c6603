#pragma once
// The manual checker with the checks of what the screens' building does not meet: the
// program's own windows' files, the objects actions name, the pages.
#include <vector>

#include "interpreter/ManualCheck.h"

namespace remont {

std::vector<CheckFinding> CheckWholeManual(ArchiveReader& pack, FixedScreens screens);

}  // namespace remont
