// The search index "file.ind" travels with the manual, and bma makes it from a contents
// list and its pages. Any bytes read as an index are visited line by line from the last,
// giving entries unequal ignoring case; any bytes as a contents list and as every page
// make an index of one "page#:#caption" line per page read, which reads back the same.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "FuzzCheck.h"
#include "search/PageSearch.h"
#include "search/SearchIndex.h"
#include "support/CodePage.h"
#include "support/Text.h"

namespace {

// Every page holds the phrase, so every line of an index is an entry.
const remont::PageScan& EveryPageMatches(int& done, int& lines) {
  static remont::PageScan scan;
  scan.LoadPage = [](const std::string&) { return std::string("x"); };
  scan.Progress = [&done, &lines](int k, int count) {
    Check(k == done + 1 && (lines < 0 || count == lines));
    done = k;
    lines = count;
  };
  return scan;
}

void ReadIndex(std::string_view index) {
  int done = 0, lines = -1;
  const remont::StringList entries = remont::SearchAllPages(index, "x", EveryPageMatches(done, lines));
  Check(done == static_cast<int>(remont::SplitLines(index).size()));
  std::unordered_set<std::string> seen;
  for (const std::string& entry : entries) {
    Check(entry.find('=') != std::string::npos);
    Check(seen.insert(remont::AnsiLowerCase(entry)).second);
  }
}

void MakeIndex(std::string_view text) {
  const remont::StringList pages = remont::ContentsPages(text);
  // Pages of odd length are missing, as is every page whose name holds a ":", which is
  // no file name character (so no page read holds the "#:#" that ends a page name).
  const remont::IndexedPages made = remont::BuildSearchIndex(pages, [text](const std::string& page) {
    const bool missing = page.size() % 2 || page.find(':') != std::string::npos;
    return missing ? std::nullopt : std::optional<std::string>(text);
  });
  const remont::StringList lines = remont::SplitLines(made.Index);
  Check(lines.size() + made.Missing.size() == pages.size());
  remont::StringList expected;
  for (const std::string& line : lines) {
    const std::size_t mark = line.find("#:#");
    Check(mark != std::string::npos);
    const std::string caption = line.substr(mark + 3);
    Check(caption.find("#:#") == std::string::npos && caption.find('=') == std::string::npos);
    expected.insert(expected.begin(), caption + "=" + line.substr(0, mark));
  }
  int done = 0, count = -1;
  Check(remont::SearchAllPages(made.Index, "x", EveryPageMatches(done, count)) == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadIndex(text);
  MakeIndex(text);
  return 0;
}
