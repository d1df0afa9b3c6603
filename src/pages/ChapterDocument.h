#pragma once
// A chapter of the manual as one document for paper: the first page's head (its styles
// and title), then each page's body, each starting on a sheet of its own.
#include <string>
#include <string_view>

#include "support/Text.h"

namespace remont {

// pages are the pages' HTML in order; baseHref is the first page's full name, against
// which every page's pictures and styles resolve (a chapter's pages share a folder).
std::string JoinChapterPages(const StringList& pages, std::string_view baseHref);

// What lies between a page's body tags; the whole text when it has no body tag.
std::string_view PageBody(std::string_view html);

}  // namespace remont
