/*
 * Puts the page's opening tags before lines already gathered and its closing tags after them.
 */
#include "support/HtmlPage.h"

#include <string>

namespace remont {

void HtmlPageBegin(StringList& lines, std::string_view bodyAttributes) {
  lines.insert(lines.begin(), {"<html>", "<head></head>", "<body " + std::string(bodyAttributes) + ">"});
}

void HtmlPageEnd(StringList& lines) {
  lines.push_back("</body>");
  lines.push_back("</html>");
}

}  // namespace remont
