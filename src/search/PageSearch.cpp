#include "search/PageSearch.h"

#include <algorithm>
#include <unordered_set>

#include "support/CodePage.h"
#include "support/HtmlTokenizer.h"

namespace remont {
namespace {

// The phrase against a text run as if the run were lower-cased, its line breaks removed
// and its runs of spaces made single, without making that copy: runs are many and long,
// and a phrase's first letter narrows them to a few places.
class RunMatcher {
 public:
  // No run keeps a line break, so a phrase with one matches nothing.
  explicit RunMatcher(std::string_view lowerPhrase)
      : Phrase(lowerPhrase),
        Lower(AnsiLowerMap()),
        Never(Phrase.empty() || Phrase.find_first_of("\r\n") != std::string_view::npos) {
    for (int b = 0; b < 256; ++b)
      if (!Never && Lower[b] == Phrase[0]) Firsts.push_back(static_cast<char>(b));
  }

  bool Matches(std::string_view run) const {
    if (Never) return false;
    // The normalised run is never longer than the run.
    if (run.size() < Phrase.size()) return false;
    // A phrase with a leading space needs the run's spaces counted.
    if (Phrase[0] == ' ') return NormalizedMatches(run);
    for (char first : Firsts)
      for (std::size_t at = run.find(first); at != std::string_view::npos; at = run.find(first, at + 1))
        if (MatchesAt(run, at)) return true;
    return false;
  }

 private:
  // run[at] matches the phrase's first letter and is kept, being no space or line break.
  bool MatchesAt(std::string_view run, std::size_t at) const {
    std::size_t p = 1;
    char last = run[at];
    for (std::size_t i = at + 1; p < Phrase.size(); ++i) {
      if (i == run.size()) return false;
      const char c = run[i];
      if (c == '\r' || c == '\n' || (c == ' ' && last == ' ')) continue;
      if (Lower[static_cast<unsigned char>(c)] != Phrase[p++]) return false;
      last = c;
    }
    return true;
  }

  bool NormalizedMatches(std::string_view run) const {
    std::string text;
    text.reserve(run.size());
    for (char c : run) {
      if (c == '\r' || c == '\n' || (c == ' ' && !text.empty() && text.back() == ' ')) continue;
      text += Lower[static_cast<unsigned char>(c)];
    }
    return text.find(Phrase) != std::string::npos;
  }

  std::string_view Phrase;
  const char* Lower;
  bool Never;
  std::string Firsts;
};

// The longest stretch of the phrase without a space. A text run that holds the phrase
// holds it too, and a run's text stands in the page with its character references
// decoded, apart from line breaks that the run drops.
std::string_view LongestWord(std::string_view phrase) {
  std::string_view longest;
  for (std::size_t at = 0; at < phrase.size();) {
    const std::size_t end = std::min(phrase.find(' ', at), phrase.size());
    if (end - at > longest.size()) longest = phrase.substr(at, end - at);
    at = end + 1;
  }
  return longest;
}

// One page's scan with one tokenizer for every page. Most pages lack the phrase's longest
// word altogether; a look for it over the page's bytes settles those without the tokenizer.
class PageMatcher {
 public:
  explicit PageMatcher(std::string_view lowerPhrase)
      : Run(lowerPhrase), Word(LongestWord(lowerPhrase)), HasWord(!LongestWord(lowerPhrase).empty()) {
    Parser.Translate = true;
    Parser.OnText = [this](HtmlTokenizer& sender, std::string_view run) {
      if (!Run.Matches(run)) return;
      Found = true;
      sender.StopParse();
    };
  }

  bool Contains(std::string_view page) {
    Found = false;
    if (HasWord && !MayHold(page)) return false;
    Parser.SetText(page);
    Parser.Parse();
    return Found;
  }

 private:
  bool MayHold(std::string_view page) {
    if (page.find('&') == std::string_view::npos) return Word.Matches(page);
    Decoded = HtmlTokenizer::Decode(page);
    return Word.Matches(Decoded);
  }

  RunMatcher Run;
  RunMatcher Word;
  bool HasWord;
  std::string Decoded;
  HtmlTokenizer Parser;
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
    std::string line = lines[static_cast<std::size_t>(count - k)];
    const std::string page = CutToken(line, "#:#");
    if (matcher.Contains(scan.LoadPage(page))) {
      std::string entry = line + "=" + page;
      if (seen.insert(AnsiLowerCase(entry)).second) results.push_back(std::move(entry));
    }
    if (scan.Progress) scan.Progress(k, count);
    if (scan.Stopped && scan.Stopped()) break;
  }
  return results;
}

}  // namespace remont
