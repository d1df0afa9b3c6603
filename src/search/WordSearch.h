#pragma once
// Search by words in any of their forms and in any order, ranked, with a snippet round
// the best hit. The search index (WordIndex) and the scan of every page without one
// (ScanWordPages) give the same results: both read a page's words through
// ForEachPageWord and rank with RankPages.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "search/PageSearch.h"
#include "search/PageText.h"
#include "search/WordForms.h"
#include "support/Text.h"

namespace remont {

struct QueryWord {
  std::string Text;  // as typed
  StringList Forms;  // its base forms
};

// Each distinct word of the phrase once, in order.
std::vector<QueryWord> ParseQuery(std::string_view phrase, WordForms& forms);

// Which words of a query a word of a page is a form of.
class QueryMatcher {
 public:
  QueryMatcher(const std::vector<QueryWord>& query, WordForms& forms);
  // Bits of the query's words (the first 32) that word is a form of; 0 for none.
  unsigned Match(std::string_view word);
  std::size_t Words() const { return Count; }

 private:
  std::vector<std::pair<std::string, unsigned>> Forms;
  WordForms& Dictionary;
  std::size_t Count;
};

// Each word of a page's text as a reader sees it, with its block's text, its offset in
// the block and its position: words count up through the page, and a block boundary adds
// one more, so no two words of different blocks stand side by side.
void ForEachPageWord(
    PageTextReader& reader, std::string_view page,
    const std::function<void(std::string_view block, std::string_view word, std::size_t at, int position)>& onWord);

// What one page holds of a query.
struct PageHits {
  int Doc = 0;
  std::vector<std::vector<int>> Positions;  // per query word, in the page's text, ascending
  std::vector<bool> InTitle;                // per query word, in the caption
  int Length = 0;                           // words in the page's text
};

struct RankedPage {
  int Doc = 0;
  int Hits = 0;        // words of the query in the page's text
  int TitleWords = 0;  // words of the query in the caption
  bool Together = false;
  double Score = 0;
  int Best = -1;  // position of the best hit in the page's text; -1 when it has none
};

// The pages that hold every word of the query, in the caption or the text: those with
// more of the words in the caption first, then those where the words stand together
// (all of them within one more word than the query has), then by a BM25 score of how often
// they stand with a bonus for how close and one for the words in the query's order, then
// by caption (case ignored).
std::vector<RankedPage> RankPages(const std::vector<PageHits>& pages, int docCount, double averageLength,
                                  const std::function<const std::string&(int doc)>& caption);

// The parts of RankPages, for a ranking that reads a page's positions only when its rank
// is asked: the BM25 score needs the counts alone.
class Bm25 {
 public:
  // docsWith: per query word, the pages ranked that hold it.
  Bm25(const std::vector<int>& docsWith, int docCount, double averageLength);
  // counts: per query word, its hits in the page's text.
  double Score(const int* counts, int length) const;

 private:
  std::vector<double> Idf;
  double AverageLength;
};
// Adds to a page scored by Bm25 what its positions tell: Together, Best and the bonus.
void AddCloseness(RankedPage& page, const std::vector<std::vector<int>>& positions);
// No page's bonus is more than this: the score with it is at most the score without plus
// this (a page word may stand for several words of the query, so the stretch can be one).
double ClosenessBound(std::size_t words);
// RankPages' order but for the last tie, equal captions.
bool RanksBefore(const RankedPage& x, const RankedPage& y, const std::function<const std::string&(int doc)>& caption);

// A stretch of a page's text round its best hit, with the query's words marked.
struct Snippet {
  std::string Text;
  std::vector<std::pair<int, int>> Marks;  // start and length in Text
};
Snippet MakeSnippet(std::string_view page, int best, QueryMatcher& matcher);

// The words of the page's text that are forms of the query's words: start and length in
// text, which is any text (a shown page's plain text, one byte a character).
std::vector<std::pair<int, int>> FindWordHits(std::string_view text, QueryMatcher& matcher);

// A result as the search window lists it.
struct WordResult {
  std::string Caption;
  std::string Page;
  int Hits = 0;
  int Best = -1;
};

// The scan without an index: the lines of "file.ind" from the last to the first, one
// entry per caption and page (case ignored), as SearchAllPages visits them, then ranked.
std::vector<WordResult> ScanWordPages(std::string_view index, const std::vector<QueryWord>& query, WordForms& forms,
                                      const PageScan& scan);

// One entry per line of "file.ind" that differs (case ignored) from the lines after it:
// caption and page.
std::vector<std::pair<std::string, std::string>> IndexEntries(std::string_view index);

}  // namespace remont
