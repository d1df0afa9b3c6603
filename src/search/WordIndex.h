#pragma once
// The search index of words ("words.idx"): for every base form, the pages that hold it,
// whether their caption does, and the positions of its words in their text. bma index
// writes it beside "file.ind"; the search window reads it on its first word search.
//
// Layout, every number a little-endian base-128 varint, every text its length then its
// bytes (code page 1251):
//   "RWI1", FNV-1a hash of the "file.ind" it was made from, pages, then per page: page
//   name, caption, hash of its bytes, words;
//   forms, then per form in byte order: form, length of its postings, postings:
//   pages, then per page: page number less the last, (positions << 1 | in caption),
//   each position less the last.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "search/SearchIndex.h"
#include "search/WordSearch.h"

namespace remont {

std::uint32_t PageHash(std::string_view bytes);

class WordIndexBuilder {
 public:
  explicit WordIndexBuilder(WordForms& forms);
  // Pages are numbered in the order added.
  void AddPage(const std::string& page, const std::string& caption, std::string_view bytes);
  // listHash: PageHash of the "file.ind" the pages come from.
  std::string Finish(std::uint32_t listHash = 0);
  // The index of the pages of every part, the parts' pages one after the other.
  static std::string Join(const std::vector<const WordIndexBuilder*>& parts, std::uint32_t listHash);

 private:
  struct Form {
    std::string Postings;
    int LastPage = -1;
    int Pages = 0;
    // On the page being added.
    std::vector<int> Here;
    bool InTitle = false;
    bool Touched = false;
  };
  const std::vector<std::uint32_t>& FormIds(std::string_view word);

  WordForms& Dictionary;
  PageTextReader Reader{false};
  std::string Docs;
  int DocCount = 0;
  TextMap<std::uint32_t> FormNumbers;
  std::vector<std::string> FormTexts;
  std::vector<Form> Forms;
  TextMap<std::vector<std::uint32_t>>::const_iterator FindFormIds(std::string_view word);

  TextMap<std::vector<std::uint32_t>> WordIds;
  // Words met lately, by a short hash, in front of WordIds: most of a page's words were
  // on the page before, and a slot costs less to find than the table's node.
  struct Recent {
    std::string_view Word;
    const std::vector<std::uint32_t>* Ids = nullptr;
  };
  static constexpr std::size_t kRecentWords = 1 << 14;
  std::vector<Recent> RecentWords = std::vector<Recent>(kRecentWords);
  // The forms met on the page being added.
  std::vector<std::uint32_t> Touched;
};

// The index of the entries (caption, page) of "file.ind", made on several threads, each
// with a dictionary of its own. read is called one page at a time unless readsAtOnce (a
// folder's files read on every thread); progress always is, with the pages done and the
// pages in all.
std::string BuildWordIndex(const std::vector<std::pair<std::string, std::string>>& entries,
                           const std::function<std::string(const std::string& page)>& read,
                           const std::function<void(int done, int pages)>& progress, unsigned threads,
                           std::uint32_t listHash, bool readsAtOnce = false);

struct PagesAndWords {
  IndexedPages Pages;  // "file.ind"
  std::string Words;   // "words.idx" of it
};

// "file.ind" of the pages (as BuildSearchIndex makes it) and its index of words (as
// BuildWordIndex makes it from that "file.ind"), every page read once.
PagesAndWords BuildPagesAndWords(const StringList& pages,
                                 const std::function<std::optional<std::string>(const std::string&)>& read,
                                 const std::function<void(int done, int pages)>& progress, unsigned threads,
                                 bool readsAtOnce = false);

class WordIndex;

// The results of a query ranked as they are asked for: the counts of hits in every page
// give its BM25 score and a bound on its closeness bonus, so only the pages that can
// still reach the rows asked have their positions read. The order is RankPages' own.
// Refers to the index it came from, which must outlive it.
class WordMatches {
 public:
  std::size_t Size() const { return Candidates.size(); }
  // The first count results in rank order (all of them when there are fewer).
  const std::vector<WordResult>& First(std::size_t count);

 private:
  friend class WordIndex;
  // A form's posting of one page: its count of positions, and where they are.
  struct FormHit {
    int Doc;
    int Count;
    bool InTitle;
    const char* Positions;
  };
  struct Candidate {
    RankedPage Rank;
    double Bound = 0;  // Rank.Score can reach no higher than this
    int Order = 0;     // in RankPages' input, for its stable sort's last tie
  };
  WordMatches(const WordIndex& index, std::size_t words);
  // Buffers kept from page to page.
  struct Scratch {
    std::vector<std::vector<int>> Positions;
    std::vector<int> Form;
    std::vector<int> Merged;
  };
  void Evaluate(Candidate& c, Scratch& scratch) const;
  static void DecodePositions(const FormHit& hit, std::vector<int>& into);
  void EvaluateAll(const std::vector<int>& share);
  template <class Less>
  std::vector<int> TakeBest(std::size_t size, Less unreadLess);
  bool Before(const Candidate& x, const Candidate& y) const;

  const WordIndex* Index;
  // Per query word, per form, its postings.
  std::vector<std::vector<std::vector<FormHit>>> Hits;
  // Each list of Hits as (word, form); per candidate, per list, the index of its posting
  // there or -1.
  std::vector<std::pair<std::size_t, std::size_t>> Lists;
  std::vector<int> HitAt;
  std::vector<Candidate> Candidates;
  // Candidates not yet read, best bound on top; those read, not yet sure of their rank.
  std::vector<int> Unread;
  std::vector<int> Read;
  std::vector<WordResult> Ranked;
};

class WordIndex {
 public:
  struct Doc {
    std::string Page;
    std::string Caption;
    std::uint32_t Hash = 0;
    int Words = 0;
  };

  // Nothing when the bytes are not an index.
  static std::optional<WordIndex> Read(std::string bytes);

  const std::vector<Doc>& Docs() const { return Pages; }
  // False when "file.ind" changed after the index was made: the viewer then scans.
  bool MadeFrom(std::string_view fileInd) const { return PageHash(fileInd) == ListHash; }
  // Ranked as ScanWordPages ranks.
  std::vector<WordResult> Search(const std::vector<QueryWord>& query) const;
  // The same, ranked only as far as asked.
  WordMatches Match(const std::vector<QueryWord>& query) const;

 private:
  friend class WordMatches;
  std::vector<WordMatches::FormHit> Postings(const std::string& form) const;

  std::string Bytes;
  std::vector<Doc> Pages;
  std::unordered_map<std::string_view, std::string_view> Forms;
  double AverageWords = 0;
  std::uint32_t ListHash = 0;
};

// The words index and the pages it was made from: an entry of "file.ind" it lacks or holds
// in excess, a page whose bytes changed. Empty when it is up to date.
StringList StaleIndexFaults(const WordIndex& index, std::string_view fileInd,
                            const std::function<std::optional<std::string>(const std::string& page)>& read);

}  // namespace remont
