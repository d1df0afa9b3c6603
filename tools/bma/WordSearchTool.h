#pragma once
// bma's part of the search by words: the index of words that "index --words" writes, the
// results that "search" prints as the viewer lists them, and the check that an index in a
// manual still matches its pages.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "search/WordIndex.h"
#include "support/Text.h"

namespace remont {

using ReadResource = std::function<std::optional<std::string>(const std::string& name)>;

// The name the viewer reads the index of words from.
inline constexpr const char* kWordIndexResource = "words.idx";

// "file.ind" of the pages and its index of words, each page read once.
PagesAndWords MakePagesAndWords(const StringList& pages, const ReadResource& read,
                                const std::function<void(int done, int pages)>& progress, bool readsAtOnce = false);

// One line per result as the search window lists it: with "word_search" on, ranked,
// "caption<TAB>hits<TAB>snippet" with the marked words in [brackets]; otherwise the
// phrase's results by caption. Lines in code page 1251.
StringList SearchLines(const ReadResource& read, const std::string& query);

// "words.idx: error: ..." lines for an index that is damaged or no longer matches the
// pages and "file.ind"; none without an index.
StringList WordIndexFindings(const ReadResource& read);

}  // namespace remont
