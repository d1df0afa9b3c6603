#pragma once
// The search index "file.ind" made from a manual's pages, for manual authors: one line
// per page, its resource name, "#:#" and its title.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Text.h"

namespace remont {

// The page's title element, else its first heading (h1 to h6), else the file name
// without its folders; entities decoded, spaces made single. A "=" would end the caption
// in the result list and "#:#" the page name, so both become "-".
std::string PageTitle(std::string_view page, std::string_view resourceName);

bool IsHtmlPage(std::string_view resourceName);

// The pages a contents list names, in its order, each once (case ignored).
StringList ContentsPages(std::string_view contentsList);

struct IndexedPages {
  std::string Index;   // lines joined with CR LF, code page 1251
  StringList Missing;  // named pages that could not be read
};

// One line per page in the given order; read gives a page's bytes or nothing.
IndexedPages BuildSearchIndex(const StringList& pages,
                              const std::function<std::optional<std::string>(const std::string&)>& read);

}  // namespace remont
