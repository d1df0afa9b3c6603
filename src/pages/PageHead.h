#pragma once
// The references of a page's head that the view resolves itself: the base element and
// the style sheets linked with rel="stylesheet".
#include <string>
#include <string_view>

#include "support/Text.h"

namespace remont {

struct PageHead {
  std::string BaseHref;    // empty without a base element
  StringList StyleSheets;  // hrefs as written (entities decoded), in page order
};

// Reads the link and base elements before the body; comments are skipped.
PageHead ScanPageHead(std::string_view html);

}  // namespace remont
