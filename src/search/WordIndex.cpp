#include "search/WordIndex.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

#include "support/CodePage.h"

namespace remont {
namespace {

constexpr std::string_view kMagic = "RWI1";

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
  auto it = WordIds.find(word);
  if (it != WordIds.end()) return it->second;
  std::vector<std::uint32_t> ids;
  for (const std::string& form : Dictionary.BaseForms(word)) {
    auto [number, fresh] = FormNumbers.emplace(form, static_cast<std::uint32_t>(FormTexts.size()));
    if (fresh) {
      FormTexts.push_back(form);
      Forms.emplace_back();
    }
    ids.push_back(number->second);
  }
  return WordIds.emplace(std::string(word), std::move(ids)).first->second;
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

std::string BuildWordIndex(const std::vector<std::pair<std::string, std::string>>& entries,
                           const std::function<std::string(const std::string& page)>& read,
                           const std::function<void(int done, int pages)>& progress, unsigned threads,
                           std::uint32_t listHash) {
  threads = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(entries.size() / 64 + 1)));
  std::vector<std::unique_ptr<WordForms>> dictionaries;
  std::vector<std::unique_ptr<WordIndexBuilder>> builders;
  for (unsigned t = 0; t < threads; ++t) {
    dictionaries.push_back(std::make_unique<WordForms>());
    builders.push_back(std::make_unique<WordIndexBuilder>(*dictionaries.back()));
  }
  std::mutex one;
  int done = 0;
  const std::size_t share = (entries.size() + threads - 1) / threads;
  auto work = [&](unsigned t) {
    for (std::size_t i = t * share; i < std::min(entries.size(), (t + 1) * share); ++i) {
      std::string bytes;
      {
        std::lock_guard<std::mutex> lock(one);
        bytes = read(entries[i].second);
      }
      builders[t]->AddPage(entries[i].second, entries[i].first, bytes);
      std::lock_guard<std::mutex> lock(one);
      if (progress) progress(++done, static_cast<int>(entries.size()));
    }
  };
  std::vector<std::thread> running;
  for (unsigned t = 1; t < threads; ++t) running.emplace_back(work, t);
  work(0);
  for (std::thread& thread : running) thread.join();
  std::vector<const WordIndexBuilder*> parts;
  parts.reserve(builders.size());
  for (const auto& builder : builders) parts.push_back(builder.get());
  return WordIndexBuilder::Join(parts, listHash);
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

// One posting at a time into the same record: no record per page.
template <class Visit>
void WordIndex::ForEachPosting(const std::string& form, Visit visit) const {
  const auto it = Forms.find(form);
  if (it == Forms.end()) return;
  Cursor in(it->second);
  const std::uint64_t pages = in.Number();
  std::uint64_t doc = 0;
  Posting p{0, false, {}};
  for (std::uint64_t i = 0; in.Ok() && i < pages; ++i) {
    doc += in.Number();
    const std::uint64_t head = in.Number();
    p.Doc = static_cast<int>(doc - 1);
    p.InTitle = (head & 1u) != 0;
    // Each position takes a byte at least: a damaged count asks for no more than is there.
    if ((head >> 1) > in.Left().size()) break;
    p.Positions.resize(head >> 1);
    int position = 0;
    for (int& at : p.Positions) at = position += static_cast<int>(in.Number());
    if (!in.Ok() || p.Doc >= static_cast<int>(Pages.size())) break;
    visit(p);
  }
}

std::vector<WordResult> WordIndex::Search(const std::vector<QueryWord>& query) const {
  if (query.empty()) return {};
  // Page by page, what each word of the query holds there; a page drops out at the first
  // word it lacks.
  std::vector<PageHits> found;
  std::vector<int> slot(Pages.size(), -1);
  for (std::size_t w = 0; w < query.size(); ++w) {
    std::vector<char> has(found.size(), 0);
    for (const std::string& form : query[w].Forms) {
      ForEachPosting(form, [&](Posting& p) {
        int& at = slot[std::size_t(p.Doc)];
        if (at < 0) {
          if (w > 0) return;
          at = static_cast<int>(found.size());
          PageHits hits;
          hits.Doc = p.Doc;
          hits.Positions.resize(query.size());
          hits.InTitle.resize(query.size());
          hits.Length = Pages[std::size_t(p.Doc)].Words;
          found.push_back(std::move(hits));
          has.push_back(0);
        }
        PageHits& hits = found[std::size_t(at)];
        has[std::size_t(at)] = 1;
        hits.InTitle[w] = hits.InTitle[w] || p.InTitle;
        std::vector<int>& positions = hits.Positions[w];
        const std::size_t old = positions.size();
        positions.insert(positions.end(), p.Positions.begin(), p.Positions.end());
        if (old > 0)
          std::inplace_merge(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(old), positions.end());
      });
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
      slot[std::size_t(found[i].Doc)] = -1;
      if (!has[i]) continue;
      if (kept != i) found[kept] = std::move(found[i]);
      ++kept;
    }
    found.resize(kept);
    for (std::size_t i = 0; i < found.size(); ++i) slot[std::size_t(found[i].Doc)] = static_cast<int>(i);
  }
  std::vector<WordResult> results;
  results.reserve(found.size());
  for (const RankedPage& r : RankPages(found, static_cast<int>(Pages.size()), AverageWords,
                                       [&](int doc) -> const std::string& { return Pages[std::size_t(doc)].Caption; }))
    results.push_back({Pages[std::size_t(r.Doc)].Caption, Pages[std::size_t(r.Doc)].Page, r.Hits, r.Best});
  return results;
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
