/*
 * Turns a typed phrase into query words with their base forms, finds the pages that hold them all,
 * ranks those pages and cuts a marked snippet from one. QueryMatcher gives each page word a bit
 * mask of the query words it fits, and ScanWordPages sorts the positions of those words into one
 * list per query word for RankPages. A result's Best is a position as ForEachPageWord counts them;
 * MakeSnippet repeats that count to find the word again, so the two must change together.
 */
#include "search/WordSearch.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <unordered_set>

#include "support/CodePage.h"
#include "support/HtmlTokenizer.h"

namespace remont {
namespace {

// Each query word has one bit in an unsigned mask and one slot in NarrowestSpan's arrays, so this
// may not exceed the 32 bits of the mask.
constexpr unsigned kMaxWords = 32;
// BM25's usual constants.
constexpr double kK1 = 1.2;
constexpr double kB = 0.75;
// Characters of a snippet before its first marked word, and in all.
constexpr std::size_t kLeadChars = 40;
// Counted in bytes of the undecoded block, so the text shown can be shorter where it holds
// character references.
constexpr std::size_t kSnippetChars = 140;

// The narrowest stretch of positions that holds one of each word's: its width in
// positions and where it begins. INT_MAX when a word has none.
std::pair<int, int> NarrowestSpan(const std::vector<std::vector<int>>& positions) {
  const std::size_t words = positions.size();
  for (const auto& word : positions)
    if (word.empty()) return {INT_MAX, -1};
  // Each word's next position in turn, the lowest first, as in a merge. Asked for every
  // page a common query ranks: no allocation.
  std::array<std::size_t, kMaxWords> next{};
  std::array<int, kMaxWords> last;
  // INT_MIN stands for a word not met yet: the minimum below stays INT_MIN, and no stretch is
  // measured, until every word has been met once.
  last.fill(INT_MIN);
  std::pair<int, int> best{INT_MAX, positions[0][0]};
  while (true) {
    std::size_t lowest = words;
    for (std::size_t w = 0; w < words; ++w)
      if (next[w] < positions[w].size() && (lowest == words || positions[w][next[w]] < positions[lowest][next[lowest]]))
        lowest = w;
    if (lowest == words) break;
    const int at = positions[lowest][next[lowest]++];
    last[lowest] = at;
    const int start = *std::min_element(last.begin(), last.begin() + static_cast<std::ptrdiff_t>(words));
    // With positions {3, 20} and {8, 21}, the merge measures 3 to 8 (width 6), 8 to 20 (13) and 20
    // to 21 (2), so the result is {2, 20}. The strict comparison keeps the earliest of equally
    // narrow stretches.
    if (start != INT_MIN && at - start + 1 < best.first) best = {at - start + 1, start};
  }
  return best;
}

// The query's words side by side in its order somewhere.
bool HoldsThePhrase(const std::vector<std::vector<int>>& positions) {
  // For a start of 20 the second word must be at 21, the third at 22. The binary search needs each
  // list ascending, and the gap in numbering between blocks keeps a phrase from running across
  // them.
  for (int start : positions[0]) {
    bool all = true;
    for (std::size_t w = 1; all && w < positions.size(); ++w)
      all = std::binary_search(positions[w].begin(), positions[w].end(), start + static_cast<int>(w));
    if (all) return true;
  }
  return false;
}

int FirstPosition(const std::vector<std::vector<int>>& positions) {
  int first = INT_MAX;
  for (const auto& word : positions)
    if (!word.empty()) first = std::min(first, word.front());
  return first == INT_MAX ? -1 : first;
}

}  // namespace

// Words that fold alike are taken once, with the spelling of the first. Words after the first
// kMaxWords distinct ones are dropped, which keeps every shift by a word's number within the mask.
std::vector<QueryWord> ParseQuery(std::string_view phrase, WordForms& forms) {
  std::vector<QueryWord> query;
  std::unordered_set<std::string> seen;
  ForEachWord(phrase, [&](std::string_view word, std::size_t) {
    if (query.size() < kMaxWords && seen.insert(FoldWord(word)).second)
      query.push_back({std::string(word), forms.BaseForms(word)});
  });
  return query;
}

// A form shared by several query words gets one entry with all their bits: shared by words 0 and
// 2, it holds 5. The dictionary is kept by reference and must outlive the matcher.
QueryMatcher::QueryMatcher(const std::vector<QueryWord>& query, WordForms& forms)
    : Dictionary(forms), Count(query.size()) {
  for (std::size_t w = 0; w < query.size(); ++w)
    for (const std::string& form : query[w].Forms) {
      auto it = std::find_if(Forms.begin(), Forms.end(), [&](const auto& f) { return f.first == form; });
      if (it == Forms.end()) it = Forms.insert(Forms.end(), {form, 0u});
      it->second |= 1u << w;
    }
}

// A word can have several base forms, so the bits of each are joined; one page word may thus count
// for more than one query word.
unsigned QueryMatcher::Match(std::string_view word) {
  unsigned bits = 0;
  for (const std::string& form : Dictionary.BaseForms(word))
    for (const auto& [queryForm, words] : Forms)
      if (form == queryForm) bits |= words;
  return bits;
}

void ForEachPageWord(
    PageTextReader& reader, std::string_view page,
    const std::function<void(std::string_view block, std::string_view word, std::size_t at, int position)>& onWord) {
  int position = 0;
  reader.Read(page, [&](std::string_view block) {
    ForEachWord(block, [&](std::string_view word, std::size_t at) { onWord(block, word, at, position++); });
    // Blocks of two and three words give the positions 0, 1 and then 3, 4, 5.
    ++position;
    return false;
  });
}

Bm25::Bm25(const std::vector<int>& docsWith, int docCount, double averageLength)
    : AverageLength(std::max(averageLength, 1.0)) {
  // The 1 added inside the logarithm keeps the weight above zero even for a word on every page: 10
  // pages of 10 give log(1 + 0.5 / 10.5), about 0.047.
  for (int with : docsWith) Idf.push_back(std::log(1 + (docCount - with + 0.5) / (with + 0.5)));
}

double Bm25::Score(const int* counts, int length) const {
  double score = 0;
  // A page of average length gets 1.2, so one hit there adds the word's weight once and three hits
  // about 1.57 times. A longer page gets a larger norm and less for the same hits. The norm is at
  // least 0.3, so a count of zero divides safely to zero.
  const double norm = kK1 * (1 - kB + kB * length / AverageLength);
  for (std::size_t w = 0; w < Idf.size(); ++w) {
    const double tf = static_cast<double>(counts[w]);
    score += Idf[w] * tf * (kK1 + 1) / (tf + norm);
  }
  return score;
}

// Adds to Score, so it must run once per page, after the BM25 score is set. A word found only in
// the caption has no positions; the page then gets no bonus, and Best falls back to the first hit
// of the other words, or -1.
void AddCloseness(RankedPage& page, const std::vector<std::vector<int>>& positions) {
  const std::size_t words = positions.size();
  const auto [width, start] = NarrowestSpan(positions);
  page.Together = width <= static_cast<int>(words) + 1;
  page.Best = width == INT_MAX ? FirstPosition(positions) : start;
  if (width != INT_MAX) page.Score += static_cast<double>(words) / width;
  // Two words at 20 and 21 earn 2 / 2 for closeness and 1 for the phrase. A narrower stretch,
  // where one page word stands for both, already earns 2; adding the phrase's 1 there would break
  // ClosenessBound.
  if (words > 1 && width == static_cast<int>(words) && HoldsThePhrase(positions)) page.Score += 1;
}

// words / width is at most words; the phrase's 1 comes only with a width of words, so
// 2 at most then.
double ClosenessBound(std::size_t words) { return static_cast<double>(std::max<std::size_t>(words, 1)); }

bool RanksBefore(const RankedPage& x, const RankedPage& y, const std::function<const std::string&(int doc)>& caption) {
  if (x.TitleWords != y.TitleWords) return x.TitleWords > y.TitleWords;
  if (x.Together != y.Together) return x.Together;
  if (x.Score != y.Score) return x.Score > y.Score;
  // Lowered bytes are compared as unsigned, so that letters above 127 sort after the Latin ones
  // whether or not char is signed.
  const char* lower = AnsiLowerMap();
  const std::string &p = caption(x.Doc), &q = caption(y.Doc);
  return std::lexicographical_compare(p.begin(), p.end(), q.begin(), q.end(), [lower](char c, char d) {
    return static_cast<unsigned char>(lower[static_cast<unsigned char>(c)]) <
           static_cast<unsigned char>(lower[static_cast<unsigned char>(d)]);
  });
}

std::vector<RankedPage> RankPages(const std::vector<PageHits>& pages, int docCount, double averageLength,
                                  const std::function<const std::string&(int doc)>& caption) {
  if (pages.empty()) return {};
  // The first page sets the number of words, so every page must have lists for the same query.
  const std::size_t words = pages.front().Positions.size();
  std::vector<int> docsWith(words, 0);
  for (const PageHits& page : pages)
    for (std::size_t w = 0; w < words; ++w) docsWith[w] += page.Positions[w].empty() && !page.InTitle[w] ? 0 : 1;
  const Bm25 bm25(docsWith, docCount, averageLength);
  std::vector<RankedPage> ranked;
  ranked.reserve(pages.size());
  std::vector<int> counts(words);
  for (const PageHits& page : pages) {
    RankedPage r;
    r.Doc = page.Doc;
    for (std::size_t w = 0; w < words; ++w) {
      counts[w] = static_cast<int>(page.Positions[w].size());
      // A page word that fits two query words is in both lists and counts twice here.
      r.Hits += counts[w];
      r.TitleWords += page.InTitle[w] ? 1 : 0;
    }
    r.Score = bm25.Score(counts.data(), page.Length);
    AddCloseness(r, page.Positions);
    ranked.push_back(r);
  }
  // Pages with equal rank and caption keep their input order, so the sort has to be stable for the
  // results to be repeatable.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [&](const RankedPage& x, const RankedPage& y) { return RanksBefore(x, y, caption); });
  return ranked;
}

namespace {

// Where a snippet of the block begins: at a word, lead characters before the anchor or
// nearer.
std::size_t SnippetStart(std::string_view block, std::size_t anchor) {
  // For an anchor at 100 the start is 60 if a space comes just before it, otherwise after the next
  // space before 100, and failing that 100 itself.
  if (anchor <= kLeadChars) return 0;
  const std::size_t at = anchor - kLeadChars;
  if (block[at - 1] == ' ') return at;
  const std::size_t space = block.find(' ', at);
  return space != std::string_view::npos && space < anchor ? space + 1 : anchor;
}

// Where it ends: after a word, no further than its length allows.
std::size_t SnippetEnd(std::string_view block, std::size_t from, std::size_t anchor) {
  const std::size_t at = from + kSnippetChars;
  if (at >= block.size()) return block.size();
  const std::size_t space = block.rfind(' ', at);
  // A space at or before the anchor is refused, as cutting there would lose the word the snippet
  // is for; the text is then cut at the length limit.
  return space != std::string_view::npos && space > anchor ? space : at;
}

}  // namespace

// Text of the page as a reader sees it: character references decoded, the typographic
// ones the code page holds beyond the Latin names among them.
std::string ShownText(std::string_view source) {
  static constexpr std::pair<std::string_view, std::string_view> kTypographic[] = {
      {"&mdash;", "\x97"},  {"&ndash;", "\x96"}, {"&minus;", "-"},    {"&hellip;", "\x85"}, {"&bull;", "\x95"},
      {"&lsquo;", "\x91"},  {"&rsquo;", "\x92"}, {"&ldquo;", "\x93"}, {"&rdquo;", "\x94"},  {"&bdquo;", "\x84"},
      {"&numero;", "\xB9"}, {"&trade;", "\x99"}, {"&euro;", "\x88"}};
  std::string text;
  for (std::size_t at = 0; at < source.size();) {
    const std::size_t amp = source.find('&', at);
    const std::size_t end = amp == std::string_view::npos ? source.size() : amp;
    text.append(source.substr(at, end - at));
    if (end == source.size()) break;
    const auto known = std::find_if(std::begin(kTypographic), std::end(kTypographic),
                                    [&](const auto& entity) { return source.substr(end).starts_with(entity.first); });
    if (known != std::end(kTypographic)) {
      text.append(known->second);
      at = end + known->first.size();
    } else {
      text += '&';
      at = end + 1;
    }
  }
  // Decoding comes last: done first, it could turn "&amp;mdash;" into "&mdash;", which the table
  // would then wrongly make a dash.
  return HtmlTokenizer::Decode(text);
}

Snippet MakeSnippet(std::string_view page, int best, QueryMatcher& matcher) {
  PageTextReader reader(false);
  std::string block;
  std::size_t anchor = 0;
  bool found = false;
  // The block of the best hit, or the page's first block.
  int position = 0;
  reader.Read(page, [&](std::string_view text) {
    int words = 0;
    ForEachWord(text, [&](std::string_view, std::size_t at) {
      if (!found && position + words == best) {
        anchor = at;
        found = true;
      }
      ++words;
    });
    // Relies on the reader stopping when told true: found stays set, so a further block would
    // replace the one with the hit. A best of -1 matches no word and leaves the first block with
    // text.
    if (block.empty() || found) block = text;
    // The extra one is the block boundary of ForEachPageWord. With blocks of two and three words,
    // a best of 4 is the second word of the second block, which begins at 3.
    position += words + 1;
    return found;
  });
  if (!found) anchor = 0;
  const std::size_t from = SnippetStart(block, anchor);
  const std::size_t to = SnippetEnd(block, from, anchor);
  Snippet snippet;
  if (from > 0) snippet.Text = "\x85";  // an ellipsis in code page 1251
  const std::string_view part = std::string_view(block).substr(from, to - from);
  // Decoded piece by piece, so that each mark still stands on its word.
  std::size_t done = 0;
  ForEachWord(part, [&](std::string_view word, std::size_t at) {
    if (!matcher.Match(word)) return;
    snippet.Text += ShownText(part.substr(done, at - done));
    // Marks are measured in the decoded text, not the source: after "a &mdash; " the source offset
    // is 10 but the mark starts at 4, or one later behind a leading ellipsis.
    const int start = static_cast<int>(snippet.Text.size());
    snippet.Text += ShownText(word);
    snippet.Marks.emplace_back(start, static_cast<int>(snippet.Text.size()) - start);
    done = at + word.size();
  });
  snippet.Text += ShownText(part.substr(done));
  if (to < block.size()) snippet.Text += "\x85";
  return snippet;
}

std::vector<std::pair<int, int>> FindWordHits(std::string_view text, QueryMatcher& matcher) {
  std::vector<std::pair<int, int>> hits;
  ForEachWord(text, [&](std::string_view word, std::size_t at) {
    if (matcher.Match(word)) hits.emplace_back(static_cast<int>(at), static_cast<int>(word.size()));
  });
  return hits;
}

std::vector<std::pair<std::string, std::string>> IndexEntries(std::string_view index) {
  const StringList lines = SplitLines(index);
  std::vector<std::pair<std::string, std::string>> entries;
  std::unordered_set<std::string> seen;
  // Going backwards keeps the last of several equal lines. An entry's index in this list is the
  // Doc number used in ranking.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    std::string caption = *it;
    std::string page = CutToken(caption, "#:#");
    if (seen.insert(AnsiLowerCase(caption + "=" + page)).second)
      entries.emplace_back(std::move(caption), std::move(page));
  }
  return entries;
}

std::vector<WordResult> ScanWordPages(std::string_view index, const std::vector<QueryWord>& query, WordForms& forms,
                                      const PageScan& scan) {
  // Without words every page would pass the test for holding them all, and the ranking would read
  // a first list that does not exist.
  if (query.empty()) return {};
  const auto entries = IndexEntries(index);
  const int lines = static_cast<int>(SplitLines(index).size());
  QueryMatcher matcher(query, forms);
  PageTextReader reader(false);
  std::vector<PageHits> found;
  long long totalLength = 0;
  // Lines can outnumber entries, since repeats are dropped: with 10 lines and 8 entries progress
  // runs from 1 to 7 and then jumps to 10.
  int done = 0;
  for (std::size_t doc = 0; doc < entries.size(); ++doc) {
    PageHits hits;
    hits.Doc = static_cast<int>(doc);
    hits.Positions.resize(query.size());
    hits.InTitle.resize(query.size());
    ForEachWord(entries[doc].first, [&](std::string_view word, std::size_t) {
      const unsigned bits = matcher.Match(word);
      for (std::size_t w = 0; w < query.size(); ++w) hits.InTitle[w] = hits.InTitle[w] || (bits >> w & 1u);
    });
    ForEachPageWord(reader, scan.LoadPage(entries[doc].second),
                    [&](std::string_view, std::string_view word, std::size_t, int position) {
                      ++hits.Length;
                      const unsigned bits = matcher.Match(word);
                      for (std::size_t w = 0; bits && w < query.size(); ++w)
                        if (bits >> w & 1u) hits.Positions[w].push_back(position);
                    });
    // Pages that do not match count too, because the average length is taken over all entries.
    totalLength += hits.Length;
    bool all = true;
    for (std::size_t w = 0; w < query.size(); ++w) all = all && (hits.InTitle[w] || !hits.Positions[w].empty());
    if (all) found.push_back(std::move(hits));
    // Progress by lines of the index, as the phrase scan counts them.
    done = static_cast<int>(doc + 1) == static_cast<int>(entries.size()) ? lines : done + 1;
    if (scan.Progress) scan.Progress(std::min(done, lines), lines);
    // Asked after a page is finished, so a stopped scan still ranks and returns what it has found.
    if (scan.Stopped && scan.Stopped()) break;
  }
  const int docs = static_cast<int>(entries.size());
  std::vector<WordResult> results;
  for (const RankedPage& r : RankPages(found, docs, docs ? double(totalLength) / docs : 0,
                                       [&](int doc) -> const std::string& { return entries[std::size_t(doc)].first; }))
    results.push_back({entries[std::size_t(r.Doc)].first, entries[std::size_t(r.Doc)].second, r.Hits, r.Best});
  return results;
}

}  // namespace remont
