/*
 * Runs a manual's search outside the viewer and gives the results as text lines; it also builds
 * the word index and tells when it is damaged or stale. SearchLines reads the manual's own setting
 * and takes either the ranked word search or the phrase search. Resources come through the
 * ReadResource function, whose empty result means that there is none.
 */
#include "WordSearchTool.h"

#include <sched.h>

#include <algorithm>
#include <thread>

#include "ini/IniReader.h"
#include "search/PageSearch.h"
#include "search/WordIndex.h"
#include "support/CodePage.h"

namespace remont {
namespace {

// The scan keeps a reference to the reader, so it must not outlive it. A page that cannot be read
// counts as empty text.
PageScan ScanOf(const ReadResource& read) {
  PageScan scan;
  scan.LoadPage = [&read](const std::string& page) { return read(page).value_or(std::string()); };
  return scan;
}

// The search window's section is the one of type "form".
bool WordSearchAsked(const ReadResource& read) {
  const auto text = read("struct_search.txt");
  if (!text) return false;
  const IniReader ini("struct_search.txt", *text);
  // The first section of type "form" decides, even if it lacks the key. Without the file or such a
  // section the answer is no, which means the phrase search.
  for (const std::string& section : ini.ReadSections())
    if (SameTextLatin(ini.ReadString(section, "type", ""), "form"))
      return ParseBool(ini.ReadString(section, "word_search", ""), false);
  return false;
}

std::string MarkedSnippet(const Snippet& snippet) {
  std::string text;
  int at = 0;
  // The marks must be in rising order and must not overlap, or the length start - at would go
  // negative. In "old oil pump" the mark {4, 3} gives "old [oil] pump".
  for (const auto& [start, length] : snippet.Marks) {
    text += snippet.Text.substr(std::size_t(at), std::size_t(start - at)) + "[" +
            snippet.Text.substr(std::size_t(start), std::size_t(length)) + "]";
    at = start + length;
  }
  return text + snippet.Text.substr(std::size_t(at));
}

StringList RankedLines(const ReadResource& read, const std::string& query) {
  WordForms forms;
  const std::vector<QueryWord> words = ParseQuery(query, forms);
  std::vector<WordResult> results;
  std::optional<WordIndex> index;
  // An index that is missing or cannot be read is no failure here: the pages are scanned instead.
  if (auto bytes = read(kWordIndexResource)) index = WordIndex::Read(std::move(*bytes));
  if (index)
    results = index->Search(words);
  else
    results = ScanWordPages(read("file.ind").value_or(""), words, forms, ScanOf(read));
  QueryMatcher matcher(words, forms);
  StringList lines;
  for (const WordResult& r : results) {
    const Snippet snippet = MakeSnippet(read(r.Page).value_or(""), r.Best, matcher);
    lines.push_back(r.Caption + "\t" + std::to_string(r.Hits) + "\t" + MarkedSnippet(snippet));
  }
  return lines;
}

// By caption ignoring case; the viewer sorts in the user's locale, which orders code page
// 1251's letters the same way.
StringList PhraseLines(const ReadResource& read, const std::string& query) {
  StringList results = SearchAllPages(read("file.ind").value_or(""), query, ScanOf(read));
  std::stable_sort(results.begin(), results.end(),
                   [](const std::string& a, const std::string& b) { return AnsiLowerCase(a) < AnsiLowerCase(b); });
  // Cut only after sorting, so the order rests on the whole entry: "Pump=x" becomes "Pump".
  for (std::string& entry : results) entry = entry.substr(0, entry.find('='));
  return results;
}

}  // namespace

namespace {

// A thread per core the process may run on, up to eight: each loads a dictionary of some
// 20 MB, in a tenth of a second.
unsigned IndexThreads() {
  constexpr unsigned kMostThreads = 8;
  // This may be 0 when the count is unknown, hence the lower bound of one below.
  unsigned cores = std::thread::hardware_concurrency();
  cpu_set_t allowed;
  // The process may be held to fewer cores than the machine has. If the call fails, the machine's
  // count stands; 16 cores give 8 threads.
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) cores = static_cast<unsigned>(CPU_COUNT(&allowed));
  return std::min(kMostThreads, std::max(1u, cores));
}

}  // namespace

PagesAndWords MakePagesAndWords(const StringList& pages, const ReadResource& read,
                                const std::function<void(int done, int pages)>& progress, bool readsAtOnce) {
  return BuildPagesAndWords(pages, read, progress, IndexThreads(), readsAtOnce);
}

StringList SearchLines(const ReadResource& read, const std::string& query) {
  return WordSearchAsked(read) ? RankedLines(read, query) : PhraseLines(read, query);
}

StringList WordIndexFindings(const ReadResource& read) {
  auto bytes = read(kWordIndexResource);
  // Having no index is no finding, since the search works without one.
  if (!bytes) return {};
  const std::string prefix = std::string(kWordIndexResource) + ": error: ";
  const auto index = WordIndex::Read(std::move(*bytes));
  if (!index) return {prefix + "damaged; make it again with bma index --words"};
  StringList findings;
  for (const std::string& fault : StaleIndexFaults(*index, read("file.ind").value_or(""), read))
    findings.push_back(prefix + fault + "; make it again with bma index --words");
  return findings;
}

}  // namespace remont
