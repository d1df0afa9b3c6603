#pragma once
// The search over every page of the search index, without a window: the search window
// wires the progress and the stop to its progress bar and button; the benchmark and the
// fuzz target call it directly.
#include <functional>
#include <string>
#include <string_view>

#include "support/Text.h"

namespace remont {

struct PageScan {
  // The page's bytes; a missing page is reported by the loader and scans as empty.
  std::function<std::string(const std::string& page)> LoadPage;
  // After each line of the index: lines done so far (1, 2, ...) and the number of lines.
  std::function<void(int done, int lines)> Progress;
  // Asked after each line; true ends the scan there, keeping the results so far.
  std::function<bool()> Stopped;
};

// True when the lower-cased phrase stands inside one block of the page as a reader sees
// it (PageTextReader), lower-cased.
bool PageContains(std::string_view page, std::string_view lowerPhrase);

// Visits the lines of the index "file.ind" from the last to the first; each line is the
// page, "#:#" and the caption. Gives one entry "caption=page" per page that contains the
// phrase, with no two entries equal ignoring case, in the order found.
StringList SearchAllPages(std::string_view index, std::string_view phrase, const PageScan& scan);

}  // namespace remont
