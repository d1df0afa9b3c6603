/*
 * Runs the manual checker with three further checks, which have to be added before Run to take
 * part.
 */
#include "FurtherChecks.h"

#include "ActionObjectCheck.h"
#include "PageCheck.h"
#include "WindowFileCheck.h"

namespace remont {

std::vector<CheckFinding> CheckWholeManual(ArchiveReader& pack, FixedScreens screens) {
  ManualCheck check(pack, std::move(screens));
  check.Add(CheckWindowFiles);
  check.Add(CheckActionObjects);
  check.Add(CheckPages);
  return check.Run();
}

}  // namespace remont
