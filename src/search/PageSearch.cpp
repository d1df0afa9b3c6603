#include "search/PageSearch.h"

#include <algorithm>
#include <unordered_set>

#include "search/PageText.h"
#include "support/CodePage.h"
#include "support/HtmlTokenizer.h"

namespace remont {
namespace {

// The phrase against raw page bytes as if they were lower-cased, without making that
// copy: a phrase's first letter narrows a page to a few places.
class BytesMatcher {
 public:
  explicit BytesMatcher(std::string_view lowerWord) : Word(lowerWord), Lower(AnsiLowerMap()) {
    for (int b = 0; b < 256; ++b)
      if (!Word.empty() && Lower[b] == Word[0]) Firsts.push_back(static_cast<char>(b));
  }

  std::size_t Size() const { return Word.size(); }

  bool Matches(std::string_view text) const {
    if (text.size() < Word.size()) return false;
    for (char first : Firsts)
      for (std::size_t at = text.find(first); at != std::string_view::npos; at = text.find(first, at + 1))
        if (MatchesAt(text, at)) return true;
    return false;
  }

 private:
  bool MatchesAt(std::string_view text, std::size_t at) const {
    if (text.size() - at < Word.size()) return false;
    for (std::size_t p = 1; p < Word.size(); ++p)
      if (Lower[static_cast<unsigned char>(text[at + p])] != Word[p]) return false;
    return true;
  }

  std::string_view Word;
  const char* Lower;
  std::string Firsts;
};

// The phrase against one run as if it were lower-cased with its line breaks and runs of
// spaces made single spaces, without making that copy.
class RunMatcher {
 public:
  explicit RunMatcher(std::string_view lowerPhrase) : Phrase(lowerPhrase), Lower(AnsiLowerMap()) {
    for (int b = 0; b < 256; ++b)
      if (!Phrase.empty() && Lower[b] == Phrase[0]) Firsts.push_back(static_cast<char>(b));
  }

  bool Matches(std::string_view run) const {
    if (Phrase.empty() || run.size() < Phrase.size()) return false;
    // A phrase with a leading space needs the run's spaces counted.
    if (Phrase[0] == ' ') return NormalizedMatches(run);
    for (char first : Firsts)
      for (std::size_t at = run.find(first); at != std::string_view::npos; at = run.find(first, at + 1))
        if (MatchesAt(run, at)) return true;
    return false;
  }

 private:
  static char Spaced(char c) { return c == '\r' || c == '\n' ? ' ' : c; }

  // run[at] matches the phrase's first letter, no space.
  bool MatchesAt(std::string_view run, std::size_t at) const {
    std::size_t p = 1;
    char last = run[at];
    for (std::size_t i = at + 1; p < Phrase.size(); ++i) {
      if (i == run.size()) return false;
      const char c = Spaced(run[i]);
      if (c == ' ' && last == ' ') continue;
      if (Lower[static_cast<unsigned char>(c)] != Phrase[p++]) return false;
      last = c;
    }
    return true;
  }

  bool NormalizedMatches(std::string_view run) const {
    std::string text;
    text.reserve(run.size());
    for (char c : run) {
      c = Spaced(c);
      if (c == ' ' && !text.empty() && text.back() == ' ') continue;
      text += Lower[static_cast<unsigned char>(c)];
    }
    return text.find(Phrase) != std::string::npos;
  }

  std::string_view Phrase;
  const char* Lower;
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

// One page's scan with one reader for every page. Most pages lack the phrase's longest
// word altogether; a look for it over the page's bytes settles those without the reader.
// No block keeps a line break, and no block holds two spaces in a row.
class PageMatcher {
 public:
  explicit PageMatcher(std::string_view lowerPhrase)
      : Phrase(lowerPhrase),
        Word(LongestWord(lowerPhrase)),
        HasWord(!LongestWord(lowerPhrase).empty()),
        Never(lowerPhrase.empty() || lowerPhrase.find_first_of("\r\n") != std::string_view::npos ||
              lowerPhrase.find("  ") != std::string_view::npos) {
    // A block holds the phrase only if one of its runs holds the longest word; most
    // blocks are one run, looked at in place.
    if (HasWord) Reader.Holds = [this](std::string_view run) { return Word.Matches(run); };
    Reader.OneRun = [this](std::string_view run) { return Found = Run.Matches(run); };
  }

  bool Contains(std::string_view page) {
    Found = false;
    if (Never || (HasWord && !MayHold(page))) return false;
    Reader.Read(page, [this](std::string_view block) { return Found = block.find(Phrase) != std::string_view::npos; });
    return Found;
  }

 private:
  // No reference stands before the page's first "&": the word is looked for there in the
  // bytes as they are, and only the rest, from a word's length before it, is decoded.
  bool MayHold(std::string_view page) {
    const std::size_t amp = page.find('&');
    if (amp == std::string_view::npos) return Word.Matches(page);
    if (Word.Matches(page.substr(0, amp))) return true;
    const std::size_t overlap = std::min(amp, Word.Size() - 1);
    Decoded.clear();
    HtmlTokenizer::DecodeInto(page.substr(amp - overlap), Decoded);
    return Word.Matches(Decoded);
  }

  std::string_view Phrase;
  RunMatcher Run{Phrase};
  BytesMatcher Word;
  bool HasWord;
  bool Never;
  std::string Decoded;
  PageTextReader Reader{true};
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
