#include "search/WordIndex.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

#include "support/CodePage.h"

namespace remont {
namespace {

constexpr std::string_view kMagic = "RWI1";
// Pages of a query read at the first go: more than a screen of rows.
constexpr std::size_t kFirstShare = 256;
// A thread of its own for no fewer pages than this, and no more threads than that.
constexpr std::size_t kPagesPerThread = 2048;
constexpr unsigned kMaxThreads = 4;

void PutNumber(std::string& out, std::uint64_t n) {
  while (n >= 0x80) {
    out += static_cast<char>((n & 0x7F) | 0x80);
    n >>= 7;
  }
  out += static_cast<char>(n);
}

void PutText(std::string& out, std::string_view text) {
  PutNumber(out, text.size());
  out.append(text);
}

// Reads from a view, failing once for good on a short or malformed input.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : Rest(bytes) {}
  bool Ok() const { return Good; }
  bool AtEnd() const { return Rest.empty(); }
  std::uint64_t Number() {
    std::uint64_t n = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (Rest.empty()) return Fail();
      const auto b = static_cast<unsigned char>(Rest.front());
      Rest.remove_prefix(1);
      n |= std::uint64_t(b & 0x7F) << shift;
      if (!(b & 0x80)) return n;
    }
    return Fail();
  }
  std::string_view Take(std::uint64_t length) {
    if (length > Rest.size()) {
      Fail();
      return {};
    }
    const std::string_view part = Rest.substr(0, length);
    Rest.remove_prefix(length);
    return part;
  }
  std::string_view Text() { return Take(Number()); }
  // Steps over count numbers as Number reads them, with no value made: a long run of
  // positions is only looked at.
  bool Skip(std::uint64_t count) {
    std::size_t at = 0;
    int run = 0;
    while (count > 0) {
      if (at == Rest.size()) return Fail() != 0;
      if (static_cast<unsigned char>(Rest[at++]) & 0x80) {
        if (++run == 10) return Fail() != 0;
      } else {
        run = 0;
        --count;
      }
    }
    Rest.remove_prefix(at);
    return true;
  }
  std::string_view Left() const { return Rest; }

 private:
  std::uint64_t Fail() {
    Good = false;
    Rest = {};
    return 0;
  }
  std::string_view Rest;
  bool Good = true;
};

}  // namespace

std::uint32_t PageHash(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

WordIndexBuilder::WordIndexBuilder(WordForms& forms) : Dictionary(forms) {}

const std::vector<std::uint32_t>& WordIndexBuilder::FormIds(std::string_view word) {
  Recent& recent = RecentWords[PageHash(word) & (kRecentWords - 1)];
  if (recent.Ids && recent.Word == word) return *recent.Ids;
  const auto& [text, ids] = *FindFormIds(word);
  recent = {text, &ids};
  return ids;
}

TextMap<std::vector<std::uint32_t>>::const_iterator WordIndexBuilder::FindFormIds(std::string_view word) {
  auto it = WordIds.find(word);
  if (it != WordIds.end()) return it;
  std::vector<std::uint32_t> ids;
  for (const std::string& form : Dictionary.BaseForms(word)) {
    auto [number, fresh] = FormNumbers.emplace(form, static_cast<std::uint32_t>(FormTexts.size()));
    if (fresh) {
      FormTexts.push_back(form);
      Forms.emplace_back();
    }
    ids.push_back(number->second);
  }
  return WordIds.emplace(std::string(word), std::move(ids)).first;
}

// Positions come in order, so each form's list of the page is already sorted: the page's
// forms are gathered as they are met, with no sort.
void WordIndexBuilder::AddPage(const std::string& page, const std::string& caption, std::string_view bytes) {
  const auto touch = [this](std::uint32_t id) -> Form& {
    Form& form = Forms[id];
    if (!form.Touched) {
      form.Touched = true;
      Touched.push_back(id);
    }
    return form;
  };
  ForEachWord(caption, [&](std::string_view word, std::size_t) {
    for (std::uint32_t id : FormIds(word)) touch(id).InTitle = true;
  });
  int words = 0;
  ForEachPageWord(Reader, bytes, [&](std::string_view, std::string_view word, std::size_t, int position) {
    ++words;
    for (std::uint32_t id : FormIds(word)) touch(id).Here.push_back(position);
  });
  const int doc = DocCount++;
  for (std::uint32_t id : Touched) {
    Form& form = Forms[id];
    PutNumber(form.Postings, static_cast<std::uint64_t>(doc - form.LastPage));
    PutNumber(form.Postings, form.Here.size() << 1 | (form.InTitle ? 1u : 0u));
    int last = 0;
    for (int position : form.Here) {
      PutNumber(form.Postings, static_cast<std::uint64_t>(position - last));
      last = position;
    }
    form.LastPage = doc;
    ++form.Pages;
    form.Here.clear();
    form.InTitle = form.Touched = false;
  }
  Touched.clear();
  PutText(Docs, page);
  PutText(Docs, caption);
  PutNumber(Docs, PageHash(bytes));
  PutNumber(Docs, static_cast<std::uint64_t>(words));
}

std::string WordIndexBuilder::Finish(std::uint32_t listHash) { return Join({this}, listHash); }

// A form's postings of each part follow one another; only the first page number of each
// part, kept as the distance from the part's last page before it, is written anew.
std::string WordIndexBuilder::Join(const std::vector<const WordIndexBuilder*>& parts, std::uint32_t listHash) {
  std::string out(kMagic);
  PutNumber(out, listHash);
  std::uint64_t docs = 0;
  for (const WordIndexBuilder* part : parts) docs += static_cast<std::uint64_t>(part->DocCount);
  PutNumber(out, docs);
  std::map<std::string_view, std::vector<std::pair<std::size_t, std::uint32_t>>> forms;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    out += parts[p]->Docs;
    for (std::uint32_t id = 0; id < parts[p]->FormTexts.size(); ++id) forms[parts[p]->FormTexts[id]].push_back({p, id});
  }
  std::vector<int> firstDoc(parts.size(), 0);
  for (std::size_t p = 1; p < parts.size(); ++p) firstDoc[p] = firstDoc[p - 1] + parts[p - 1]->DocCount;
  PutNumber(out, forms.size());
  std::string postings;
  for (const auto& [text, where] : forms) {
    postings.clear();
    std::uint64_t pages = 0;
    int last = -1;
    for (const auto& [p, id] : where) {
      const Form& form = parts[p]->Forms[id];
      Cursor in(form.Postings);
      const int first = firstDoc[p] + static_cast<int>(in.Number()) - 1;
      PutNumber(postings, static_cast<std::uint64_t>(first - last));
      postings.append(form.Postings, form.Postings.size() - in.Left().size());
      pages += static_cast<std::uint64_t>(form.Pages);
      last = firstDoc[p] + form.LastPage;
    }
    std::string head;
    PutNumber(head, pages);
    PutText(out, text);
    PutNumber(out, head.size() + postings.size());
    out += head;
    out += postings;
  }
  return out;
}

namespace {

// Each thread takes its own stretch of the items, in order, and a dictionary of its own
// (one takes a tenth of a second to load). read is called one item at a time unless
// readsAtOnce; progress always is.
class ThreadedPass {
 public:
  ThreadedPass(std::size_t items, unsigned threads, const std::function<void(int done, int pages)>& progress,
               bool readsAtOnce)
      : Items(items),
        Threads(std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(items / 64 + 1)))),
        Progress(progress),
        ReadsAtOnce(readsAtOnce),
        Dictionaries(Threads),
        Builders(Threads) {}

  // each(builder, item) for every item.
  void Run(const std::function<void(WordIndexBuilder&, std::size_t)>& each) {
    const std::size_t share = (Items + Threads - 1) / Threads;
    auto work = [&](unsigned t) {
      Dictionaries[t] = std::make_unique<WordForms>();
      Builders[t] = std::make_unique<WordIndexBuilder>(*Dictionaries[t]);
      for (std::size_t i = t * share; i < std::min(Items, (t + 1) * share); ++i) {
        each(*Builders[t], i);
        std::lock_guard<std::mutex> lock(One);
        if (Progress) Progress(++Done, static_cast<int>(Items));
      }
      // Freed here, on every thread at once, rather than one after another at the end.
      Dictionaries[t].reset();
    };
    std::vector<std::thread> running;
    for (unsigned t = 1; t < Threads; ++t) running.emplace_back(work, t);
    work(0);
    for (std::thread& thread : running) thread.join();
  }

  template <class Read>
  auto ReadItem(const Read& read) {
    if (ReadsAtOnce) return read();
    std::lock_guard<std::mutex> lock(One);
    return read();
  }

  unsigned ThreadCount() const { return Threads; }

  std::string Join(std::uint32_t listHash) const {
    std::vector<const WordIndexBuilder*> parts;
    parts.reserve(Builders.size());
    for (const auto& builder : Builders) parts.push_back(builder.get());
    return WordIndexBuilder::Join(parts, listHash);
  }

 private:
  std::size_t Items;
  unsigned Threads;
  const std::function<void(int done, int pages)>& Progress;
  bool ReadsAtOnce;
  std::vector<std::unique_ptr<WordForms>> Dictionaries;
  std::vector<std::unique_ptr<WordIndexBuilder>> Builders;
  std::mutex One;
  int Done = 0;
};

}  // namespace

std::string BuildWordIndex(const std::vector<std::pair<std::string, std::string>>& entries,
                           const std::function<std::string(const std::string& page)>& read,
                           const std::function<void(int done, int pages)>& progress, unsigned threads,
                           std::uint32_t listHash, bool readsAtOnce) {
  ThreadedPass pass(entries.size(), threads, progress, readsAtOnce);
  pass.Run([&](WordIndexBuilder& builder, std::size_t i) {
    const std::string bytes = pass.ReadItem([&] { return read(entries[i].second); });
    builder.AddPage(entries[i].second, entries[i].first, bytes);
  });
  return pass.Join(listHash);
}

// The index of words holds the entries of "file.ind", which run from its last line up:
// the pages are read from the last, so each builder adds them in that order. Should the
// entries not come back from the lines as they went in (a name holding "#:#", two lines
// alike but for case), the words are indexed again from "file.ind".
PagesAndWords BuildPagesAndWords(const StringList& pages,
                                 const std::function<std::optional<std::string>(const std::string&)>& read,
                                 const std::function<void(int done, int pages)>& progress, unsigned threads,
                                 bool readsAtOnce) {
  const std::size_t count = pages.size();
  std::vector<std::optional<std::string>> titles(count);
  ThreadedPass pass(count, threads, progress, readsAtOnce);
  pass.Run([&](WordIndexBuilder& builder, std::size_t i) {
    const std::string& page = pages[count - 1 - i];
    const std::optional<std::string> bytes = pass.ReadItem([&] { return read(page); });
    if (!bytes) return;
    std::string& title = titles[count - 1 - i].emplace(PageTitle(*bytes, page));
    builder.AddPage(page, title, *bytes);
  });
  PagesAndWords out;
  StringList lines;
  std::vector<std::pair<std::string, std::string>> added;
  for (std::size_t i = 0; i < count; ++i) {
    if (!titles[i]) {
      out.Pages.Missing.push_back(pages[i]);
      continue;
    }
    lines.push_back(pages[i] + "#:#" + *titles[i]);
    added.emplace_back(std::move(*titles[i]), pages[i]);
  }
  out.Pages.Index = JoinLines(lines);
  std::reverse(added.begin(), added.end());
  const auto entries = IndexEntries(out.Pages.Index);
  const std::uint32_t listHash = PageHash(out.Pages.Index);
  if (entries == added) {
    out.Words = pass.Join(listHash);
  } else {
    out.Words = BuildWordIndex(
        entries, [&read](const std::string& page) { return read(page).value_or(""); }, progress, pass.ThreadCount(),
        listHash, readsAtOnce);
  }
  return out;
}

std::optional<WordIndex> WordIndex::Read(std::string bytes) {
  WordIndex index;
  index.Bytes = std::move(bytes);
  Cursor in(index.Bytes);
  if (in.Take(kMagic.size()) != kMagic) return std::nullopt;
  index.ListHash = static_cast<std::uint32_t>(in.Number());
  const std::uint64_t docs = in.Number();
  long long words = 0;
  for (std::uint64_t i = 0; in.Ok() && i < docs; ++i) {
    Doc doc;
    doc.Page = in.Text();
    doc.Caption = in.Text();
    doc.Hash = static_cast<std::uint32_t>(in.Number());
    doc.Words = static_cast<int>(in.Number());
    words += doc.Words;
    index.Pages.push_back(std::move(doc));
  }
  const std::uint64_t forms = in.Number();
  index.Forms.reserve(std::min<std::uint64_t>(forms, in.Left().size()));
  for (std::uint64_t i = 0; in.Ok() && i < forms; ++i) {
    const std::string_view form = in.Text();
    index.Forms.emplace(form, in.Text());
  }
  if (!in.Ok() || !in.AtEnd()) return std::nullopt;
  index.AverageWords = docs ? double(words) / double(docs) : 0;
  return index;
}

// Each posting's positions are stepped over, not read: most pages of a common word never
// need them.
std::vector<WordMatches::FormHit> WordIndex::Postings(const std::string& form) const {
  std::vector<WordMatches::FormHit> hits;
  const auto it = Forms.find(form);
  if (it == Forms.end()) return hits;
  Cursor in(it->second);
  const std::uint64_t pages = in.Number();
  hits.reserve(std::min<std::uint64_t>(pages, Pages.size()));
  std::uint64_t doc = 0;
  for (std::uint64_t i = 0; in.Ok() && i < pages; ++i) {
    doc += in.Number();
    const std::uint64_t head = in.Number();
    // Each position takes a byte at least: a damaged count asks for no more than is there.
    if ((head >> 1) > in.Left().size()) break;
    const char* positions = in.Left().data();
    if (!in.Skip(head >> 1) || !in.Ok() || doc == 0 || doc > Pages.size()) break;
    hits.push_back({static_cast<int>(doc - 1), static_cast<int>(head >> 1), (head & 1u) != 0, positions});
  }
  return hits;
}

WordMatches::WordMatches(const WordIndex& index, std::size_t words) : Index(&index), Hits(words) {}

// Page by page, how often each word of the query stands there; a page drops out at the
// first word it lacks.
WordMatches WordIndex::Match(const std::vector<QueryWord>& query) const {
  const std::size_t words = query.size();
  WordMatches matches(*this, words);
  if (words == 0) return matches;
  std::vector<int> slot(Pages.size(), -1);
  std::vector<int> docs;
  // Per page found, per query word.
  std::vector<int> counts;
  std::vector<char> titles;
  for (std::size_t w = 0; w < words; ++w) {
    std::vector<char> has(docs.size(), 0);
    for (const std::string& form : query[w].Forms) {
      matches.Hits[w].push_back(Postings(form));
      for (const WordMatches::FormHit& hit : matches.Hits[w].back()) {
        int& at = slot[std::size_t(hit.Doc)];
        if (at < 0) {
          if (w > 0) continue;
          at = static_cast<int>(docs.size());
          docs.push_back(hit.Doc);
          counts.resize(counts.size() + words);
          titles.resize(titles.size() + words);
          has.push_back(0);
        }
        const std::size_t cell = std::size_t(at) * words + w;
        has[std::size_t(at)] = 1;
        counts[cell] += hit.Count;
        titles[cell] = static_cast<char>(titles[cell] || hit.InTitle);
      }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < docs.size(); ++i) {
      slot[std::size_t(docs[i])] = -1;
      if (!has[i]) continue;
      docs[kept] = docs[i];
      std::copy_n(counts.begin() + std::ptrdiff_t(i * words), words, counts.begin() + std::ptrdiff_t(kept * words));
      std::copy_n(titles.begin() + std::ptrdiff_t(i * words), words, titles.begin() + std::ptrdiff_t(kept * words));
      slot[std::size_t(docs[kept])] = static_cast<int>(kept);
      ++kept;
    }
    docs.resize(kept);
    counts.resize(kept * words);
    titles.resize(kept * words);
  }
  // Where each page found stands in each form's postings: read without a search.
  for (std::size_t w = 0; w < words; ++w)
    for (std::size_t f = 0; f < matches.Hits[w].size(); ++f) matches.Lists.emplace_back(w, f);
  const std::size_t lists = matches.Lists.size();
  matches.HitAt.assign(docs.size() * lists, -1);
  for (std::size_t l = 0; l < lists; ++l) {
    const auto& list = matches.Hits[matches.Lists[l].first][matches.Lists[l].second];
    for (std::size_t j = 0; j < list.size(); ++j)
      if (const int at = slot[std::size_t(list[j].Doc)]; at >= 0 && matches.HitAt[std::size_t(at) * lists + l] < 0)
        matches.HitAt[std::size_t(at) * lists + l] = static_cast<int>(j);
  }
  std::vector<int> docsWith(words, 0);
  for (std::size_t i = 0; i < docs.size(); ++i)
    for (std::size_t w = 0; w < words; ++w) docsWith[w] += counts[i * words + w] > 0 || titles[i * words + w] ? 1 : 0;
  const Bm25 bm25(docsWith, static_cast<int>(Pages.size()), AverageWords);
  // A hair above the bound: the score with its bonus is summed in another order.
  const double bound = ClosenessBound(words) * (1 + 1e-9);
  matches.Candidates.resize(docs.size());
  for (std::size_t i = 0; i < docs.size(); ++i) {
    WordMatches::Candidate& c = matches.Candidates[i];
    c.Rank.Doc = docs[i];
    for (std::size_t w = 0; w < words; ++w) {
      c.Rank.Hits += counts[i * words + w];
      c.Rank.TitleWords += titles[i * words + w] ? 1 : 0;
    }
    c.Rank.Score = bm25.Score(&counts[i * words], Pages[std::size_t(docs[i])].Words);
    c.Bound = c.Rank.Score * (1 + 1e-9) + bound;
    c.Order = static_cast<int>(i);
    matches.Unread.push_back(static_cast<int>(i));
  }
  std::make_heap(matches.Unread.begin(), matches.Unread.end(), [&](int a, int b) {
    const WordMatches::Candidate &x = matches.Candidates[std::size_t(a)], &y = matches.Candidates[std::size_t(b)];
    return x.Rank.TitleWords != y.Rank.TitleWords ? x.Rank.TitleWords < y.Rank.TitleWords : x.Bound < y.Bound;
  });
  return matches;
}

std::vector<WordResult> WordIndex::Search(const std::vector<QueryWord>& query) const {
  WordMatches matches = Match(query);
  return matches.First(matches.Size());
}

bool WordMatches::Before(const Candidate& x, const Candidate& y) const {
  const auto caption = [this](int doc) -> const std::string& { return Index->Pages[std::size_t(doc)].Caption; };
  if (RanksBefore(x.Rank, y.Rank, caption)) return true;
  if (RanksBefore(y.Rank, x.Rank, caption)) return false;
  return x.Order < y.Order;
}

// The positions of the page's forms of each word, merged as the scan meets them; into
// the buffers given, kept from page to page.
void WordMatches::Evaluate(Candidate& c, Scratch& scratch) const {
  scratch.Positions.resize(Hits.size());
  for (std::vector<int>& word : scratch.Positions) word.clear();
  for (std::size_t l = 0; l < Lists.size(); ++l) {
    const int at = HitAt[std::size_t(c.Order) * Lists.size() + l];
    if (at < 0) continue;
    const FormHit& hit = Hits[Lists[l].first][Lists[l].second][std::size_t(at)];
    std::vector<int>& into = scratch.Positions[Lists[l].first];
    if (into.empty()) {
      DecodePositions(hit, into);
      continue;
    }
    // A second form of the same word: merged, its hits counted twice where both stand.
    DecodePositions(hit, scratch.Form);
    scratch.Merged.resize(into.size() + scratch.Form.size());
    std::merge(into.begin(), into.end(), scratch.Form.begin(), scratch.Form.end(), scratch.Merged.begin());
    into.swap(scratch.Merged);
  }
  AddCloseness(c.Rank, scratch.Positions);
}

// The positions were stepped over once already: they are whole.
void WordMatches::DecodePositions(const FormHit& hit, std::vector<int>& into) {
  into.resize(std::size_t(hit.Count));
  const auto* at = reinterpret_cast<const unsigned char*>(hit.Positions);
  unsigned position = 0;
  for (int& out : into) {
    std::uint64_t n = 0;
    for (int shift = 0;; shift += 7) {
      const unsigned char b = *at++;
      n |= std::uint64_t(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    position += static_cast<unsigned>(n);
    out = static_cast<int>(position);
  }
}

// The best page read is sure of its rank once no page unread can pass it: all those left
// have fewer words in the title, or it has its words together and a score above every
// bound left. A page of words apart waits for all the pages of its title words.
const std::vector<WordResult>& WordMatches::First(std::size_t count) {
  const auto unreadLess = [this](int a, int b) {
    const Candidate &x = Candidates[std::size_t(a)], &y = Candidates[std::size_t(b)];
    return x.Rank.TitleWords != y.Rank.TitleWords ? x.Rank.TitleWords < y.Rank.TitleWords : x.Bound < y.Bound;
  };
  const auto readLess = [this](int a, int b) { return Before(Candidates[std::size_t(b)], Candidates[std::size_t(a)]); };
  while (Ranked.size() < count) {
    if (!Read.empty()) {
      const Candidate& best = Candidates[std::size_t(Read.front())];
      bool sure = Unread.empty();
      if (!sure) {
        const Candidate& next = Candidates[std::size_t(Unread.front())];
        sure = next.Rank.TitleWords < best.Rank.TitleWords || (best.Rank.Together && best.Rank.Score > next.Bound);
      }
      if (sure) {
        const WordIndex::Doc& doc = Index->Pages[std::size_t(best.Rank.Doc)];
        Ranked.push_back({doc.Caption, doc.Page, best.Rank.Hits, best.Rank.Best});
        std::pop_heap(Read.begin(), Read.end(), readLess);
        Read.pop_back();
        continue;
      }
    }
    if (Unread.empty()) break;
    // Pages are read in shares that grow with those read, the large ones on several
    // threads: a query whose words stand apart on every page reads them all.
    const std::size_t size = std::max(kFirstShare, 2 * (Read.size() + Ranked.size()));
    std::vector<int> share = TakeBest(size, unreadLess);
    EvaluateAll(share);
    Read.insert(Read.end(), share.begin(), share.end());
    std::make_heap(Read.begin(), Read.end(), readLess);
  }
  return Ranked;
}

// The size unread pages of the best bounds: a few taken off the heap, many picked at once.
template <class Less>
std::vector<int> WordMatches::TakeBest(std::size_t size, Less unreadLess) {
  std::vector<int> share;
  if (size >= Unread.size()) {
    share.swap(Unread);
  } else if (size > kFirstShare) {
    const auto from = Unread.end() - static_cast<std::ptrdiff_t>(size);
    std::nth_element(Unread.begin(), from, Unread.end(), unreadLess);
    share.assign(from, Unread.end());
    Unread.erase(from, Unread.end());
    std::make_heap(Unread.begin(), Unread.end(), unreadLess);
  } else {
    while (share.size() < size) {
      std::pop_heap(Unread.begin(), Unread.end(), unreadLess);
      share.push_back(Unread.back());
      Unread.pop_back();
    }
  }
  return share;
}

void WordMatches::EvaluateAll(const std::vector<int>& share) {
  const unsigned threads = std::clamp<unsigned>(static_cast<unsigned>(share.size() / kPagesPerThread), 1u, kMaxThreads);
  const auto work = [&](unsigned t) {
    Scratch scratch;
    for (std::size_t i = t; i < share.size(); i += threads) Evaluate(Candidates[std::size_t(share[i])], scratch);
  };
  std::vector<std::thread> running;
  for (unsigned t = 1; t < threads; ++t) running.emplace_back(work, t);
  work(0);
  for (std::thread& thread : running) thread.join();
}

StringList StaleIndexFaults(const WordIndex& index, std::string_view fileInd,
                            const std::function<std::optional<std::string>(const std::string& page)>& read) {
  StringList faults;
  std::map<std::string, std::size_t> indexed;
  for (std::size_t i = 0; i < index.Docs().size(); ++i)
    indexed.emplace(AnsiLowerCase(index.Docs()[i].Caption + "=" + index.Docs()[i].Page), i);
  std::map<std::string, bool> listed;
  for (const auto& [caption, page] : IndexEntries(fileInd)) {
    const std::string key = AnsiLowerCase(caption + "=" + page);
    listed[key] = true;
    const auto it = indexed.find(key);
    if (it == indexed.end()) {
      faults.push_back("page " + page + " (" + caption + ") of file.ind is not in the index");
      continue;
    }
    const auto bytes = read(page);
    if (bytes && PageHash(*bytes) != index.Docs()[it->second].Hash)
      faults.push_back("page " + page + " changed after the index was made");
  }
  for (const WordIndex::Doc& doc : index.Docs())
    if (!listed.count(AnsiLowerCase(doc.Caption + "=" + doc.Page)))
      faults.push_back("page " + doc.Page + " (" + doc.Caption + ") is in the index but not in file.ind");
  return faults;
}

}  // namespace remont
