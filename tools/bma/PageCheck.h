#pragma once
// The pages of a manual: every page its contents lists and its search index name, with
// the pictures they show, the pages and anchors their links go to and the actions of
// their "$" links. The viewer tells none of these until a reader meets them.
#include "interpreter/ManualCheck.h"

namespace remont {

void CheckPages(const CheckedManual& manual, std::vector<CheckFinding>& findings);

}  // namespace remont
