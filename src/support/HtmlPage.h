/*
 * Frames a list of body lines as an HTML page.
 */
#pragma once
#include <string_view>

#include "support/Text.h"

namespace remont {

void HtmlPageBegin(StringList& lines, std::string_view bodyAttributes);
void HtmlPageEnd(StringList& lines);

}  // namespace remont
