/*
 * Searches the manual's pages for a phrase, without regard to case. The index gives the page
 * names, the caller's scan loads each page, and one matcher parses it and looks for the phrase in
 * each text run by itself.
 */
#include "shell/PageSearch.h"

#include <unordered_set>

#include "support/CodePage.h"
#include "support/LegHtmlParser.h"

namespace remont {
namespace {

// One page's scan; the run buffer is kept across runs so that a page costs no allocation
// per text run.
class PageMatcher {
 public:
  // Phrase is only a view, so the caller's string must outlive the matcher; the handler holds
  // this, so the matcher must stay where it was made.
  explicit PageMatcher(std::string_view lowerPhrase) : Phrase(lowerPhrase) {
    Parser.Translate = true;
    Parser.OnText = [this](TLegHtmlParser& sender, std::string_view run) { ParserText(sender, run); };
  }

  bool Contains(std::string_view page) {
    Found = false;
    // An empty phrase would be found in every run.
    if (Phrase.empty()) return false;
    Parser.SetText(page);
    Parser.Parse();
    return Found;
  }

 private:
  void ParserText(TLegHtmlParser& sender, std::string_view run) {
    Run.clear();
    for (char c : run) {
      if (c == '\r' || c == '\n') continue;
      // "Oil \r\n Filter" becomes "oil filter": the line break is dropped, then the second space.
      if (c == ' ' && !Run.empty() && Run.back() == ' ') continue;
      Run += AnsiLower(c);
    }
    if (Run.find(Phrase) == std::string::npos) return;
    Found = true;
    sender.StopParse();
  }

  std::string_view Phrase;
  TLegHtmlParser Parser;
  std::string Run;
  bool Found = false;
};

}  // namespace

bool PageContains(std::string_view page, std::string_view lowerPhrase) {
  return PageMatcher(lowerPhrase).Contains(page);
}

StringList SearchAllPages(std::string_view index, std::string_view phrase, const PageScan& scan) {
  const StringList lines = SplitLines(index);
  const int count = static_cast<int>(lines.size());
  const std::string lower = AnsiLowerCase(phrase);
  PageMatcher matcher(lower);
  StringList results;
  std::unordered_set<std::string> seen;
  for (int k = 1; k <= count; ++k) {
    // From the last index line to the first: with 5 lines, k = 1 takes lines[4].
    std::string line = lines[static_cast<std::size_t>(count - k)];
    const std::string page = CutToken(line, "#:#");
    if (matcher.Contains(scan.LoadPage(page))) {
      std::string entry = line + "=" + page;
      // Entries differing only in case count as one; the first met keeps its spelling.
      if (seen.insert(AnsiLowerCase(entry)).second) results.push_back(std::move(entry));
    }
    if (scan.Progress) scan.Progress(k, count);
    // Asked after the page is done, so a stopped search still returns what it has found.
    if (scan.Stopped && scan.Stopped()) break;
  }
  return results;
}

}  // namespace remont
