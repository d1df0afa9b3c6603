/*
 * Checks the word search, which finds pages holding all the words of a query in any of their forms
 * and ranks them. It exists twice: a scan that reads the pages at query time, and an index built
 * beforehand, stored as bytes and read back. Both take the same parsed query and dictionary and
 * must give the same ranking, so most ranking tests run the two side by side. The rest cover
 * snippets, stale or damaged indexes, and building on several threads, which must give the same
 * bytes as one.
 */
#include "search/WordSearch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>

#include "common/Ansi.h"
#include "search/WordIndex.h"
#include "support/CodePage.h"

namespace remont {
namespace {

using test::A;

// Made on first use and shared by the tests, so the dictionary is set up once per run.
WordForms& Dictionary() {
  static WordForms forms;
  return forms;
}

// Runs the words through the real query parser and matcher, so what counts as the same word here
// is what the search itself uses. Match gives 0 for a word that belongs to no word of the query.
bool SameWord(const std::string& queryWord, const std::string& pageWord) {
  const std::vector<QueryWord> query = ParseQuery(A(queryWord), Dictionary());
  QueryMatcher matcher(query, Dictionary());
  return matcher.Match(A(pageWord)) != 0;
}

// The pairs of word_pairs.txt: a query word and a form of it from the sample's pages.
TEST(WordForms, AQueryWordFindsTheFormsTheSampleManualsPagesUse) {
  // Without a dictionary the count below would say nothing about how well it joins forms.
  ASSERT_TRUE(Dictionary().HasDictionary());
  std::ifstream in(REMONT_WORD_PAIRS);
  ASSERT_TRUE(in) << REMONT_WORD_PAIRS;
  int found = 0, total = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    // Each line holds the query word, one space and the form; the split is at the first space.
    const std::size_t space = line.find(' ');
    const std::string query = line.substr(0, space), form = line.substr(space + 1);
    ++total;
    const bool same = SameWord(query, form);
    found += same ? 1 : 0;
    if (!same) std::cout << "  not joined: " << query << " / " << form << '\n';
  }
  std::cout << "  word forms found: " << found << " of " << total << '\n';
  // Keeps an empty or shortened list from passing, since 0 of 0 would satisfy the share below.
  EXPECT_GE(total, 30);
  // Kept in whole numbers: of 30 pairs at least 29 must be found, as 2900 reaches 2850 and 2800
  // does not.
  EXPECT_GE(found * 100, total * 95);  // «колёс» stands alone in the dictionary
  EXPECT_TRUE(SameWord("ремень", "ремня"));
  EXPECT_TRUE(SameWord("головка", "головок"));
  EXPECT_TRUE(SameWord("свеча", "свечей"));
}

TEST(WordForms, LatinWordsAndPartNumbersMatchAsWrittenCaseIgnored) {
  struct Case {
    const char* query;
    const char* word;
    bool same;
  } cases[] = {
      {"M10", "m10", true},     {"M10", "M12", false},      {"СБ24", "сб24", true}, {"СБ24", "СБ2", false},
      {"relay", "RELAY", true}, {"relay", "relays", false}, {"ёлка", "елка", true}, {"ремень", "ремонт", false},
  };
  // Latin words have no forms here, so relay does not find relays, and part numbers must match
  // whole: СБ24 does not find СБ2. The letters ё and е count as one.
  for (const Case& c : cases) EXPECT_EQ(SameWord(c.query, c.word), c.same) << c.query << " / " << c.word;
}

// Pages as the scan and the index read them; both must give one ranking.
class WordPages : public ::testing::Test {
 protected:
  // Takes UTF-8 and stores the program's ANSI text. Index keeps the order of the calls while Pages
  // is sorted by name, and both need the same page name. Adding a name twice replaces its text but
  // leaves two lines in Index.
  void Add(const std::string& page, const std::string& caption, const std::string& body) {
    Pages[page] = A("<html><body>" + body + "</body></html>");
    Index += page + "#:#" + A(caption) + "\r\n";
  }
  std::vector<WordResult> Scan(const std::string& phrase) {
    PageScan scan;
    scan.LoadPage = [this](const std::string& page) { return Pages[page]; };
    return ScanWordPages(Index, ParseQuery(A(phrase), Dictionary()), Dictionary(), scan);
  }
  std::vector<WordResult> Indexed(const std::string& phrase) {
    WordIndexBuilder builder(Dictionary());
    // IndexEntries yields the caption first, AddPage wants the page first.
    for (const auto& [caption, page] : IndexEntries(Index)) builder.AddPage(page, caption, Pages[page]);
    // Passes through the stored bytes, so writing and reading the index are tested along with the
    // search.
    const auto index = WordIndex::Read(builder.Finish());
    EXPECT_TRUE(index);
    return index ? index->Search(ParseQuery(A(phrase), Dictionary())) : std::vector<WordResult>{};
  }
  // Captions in rank order, the same from the scan and the index.
  std::vector<std::string> Ranked(const std::string& phrase) {
    // The two lists are compared by caption, so pages whose order matters need captions of their
    // own.
    std::vector<std::string> scanned, indexed;
    for (const WordResult& r : Scan(phrase)) scanned.push_back(AnsiToUtf8(r.Caption));
    for (const WordResult& r : Indexed(phrase)) indexed.push_back(AnsiToUtf8(r.Caption));
    EXPECT_EQ(scanned, indexed);
    return scanned;
  }

  std::map<std::string, std::string> Pages;
  std::string Index;
};

TEST_F(WordPages, TheWordsInAnyOrderAndFormOnEveryPageThatHoldsThemAll) {
  Add("a.htm", "Насос", "<p>Снимите ремень ГРМ.</p>");
  Add("b.htm", "Ремень", "<p>Ослабьте натяжение ремня привода ГРМ.</p>");
  Add("c.htm", "Другое", "<p>Ремни генератора.</p><p>Метки ГРМ.</p>");
  Add("d.htm", "Без ГРМ", "<p>Ремонт</p>");
  // The page with a query word in its title leads, then the one with both words side by side, then
  // the one with them in separate paragraphs. The fourth page has ГРМ in its title but no form of
  // ремень, so it is left out.
  EXPECT_EQ(Ranked("ремень ГРМ"), (std::vector<std::string>{"Ремень", "Насос", "Другое"}));
  EXPECT_EQ(Ranked("грм ремня"), (std::vector<std::string>{"Ремень", "Насос", "Другое"}));
  EXPECT_TRUE(Ranked("ремень тосол").empty());
}

TEST_F(WordPages, TheTitleRanksFirstThenTheWordsTogetherThenHowOftenTheyStand) {
  Add("apart.htm", "Апарт", "<p>Свечи проверьте.</p><p>Потом зажигания нет.</p><p>Свечи, свечи, свечи.</p>");
  Add("together.htm", "Вместе", "<p>Выверните свечи зажигания.</p>");
  Add("title.htm", "Свечи зажигания", "<p>Свеча.</p><p>Зажигание.</p>");
  Add("often.htm", "Часто", "<p>Свечи зажигания, свечи зажигания, свеча зажигания.</p>");
  // The page with both words in its title leads though they stand apart in its text. Of the two
  // that hold them together, three pairs beat one. The last has five hits, more than the page
  // before it, but never both words in one paragraph.
  EXPECT_EQ(Ranked("свеча зажигание"), (std::vector<std::string>{"Свечи зажигания", "Часто", "Вместе", "Апарт"}));
}

TEST_F(WordPages, TheWordsInTheQuerysOrderRankBeforeTheWordsTurnedRound) {
  Add("a.htm", "Альфа", "<p>ГРМ, ремень</p>");
  Add("b.htm", "Бета", "<p>ремень ГРМ</p>");
  // Nearness and counts are equal, and by caption Альфа would lead, so here the order of the words
  // decides.
  EXPECT_EQ(Ranked("ремень ГРМ"), (std::vector<std::string>{"Бета", "Альфа"}));
  EXPECT_EQ(Ranked("ГРМ ремень"), (std::vector<std::string>{"Альфа", "Бета"}));
}

TEST_F(WordPages, EqualRanksAreListedByCaptionAndHitsAreCounted) {
  Add("b.htm", "бета", "<p>масло</p>");
  Add("a.htm", "Альфа", "<p>масло</p>");
  Add("c.htm", "Гамма", "<p>масла, маслом и масло</p>");
  // Three hits put Гамма first; the other two are equal and go by caption, though бета was added
  // before.
  EXPECT_EQ(Ranked("масло"), (std::vector<std::string>{"Гамма", "Альфа", "бета"}));
  // Different forms of a word add up: масла, маслом and масло make three hits.
  EXPECT_EQ(Scan("масло")[0].Hits, 3);
}

// The index ranks a page's positions only when its rank is asked: every first k of its
// results must be the first k of the whole ranking.
TEST_F(WordPages, TheResultsRankedAsFarAsAskedBeginTheWholeRanking) {
  const char* words[] = {"ремень", "ремня", "ГРМ", "масло", "свечи", "зажигания", "насос", "проверьте"};
  // Varied but repeatable pages: 6 to 12 words taken from the table with a step of 1 to 5. Page 3
  // starts at word 5 with step 4 and so repeats just two words over nine places.
  for (int n = 0; n < 60; ++n) {
    std::string body = "<p>";
    for (int w = 0; w < 6 + n % 7; ++w) body += std::string(words[(n * 7 + w * (n % 5 + 1)) % 8]) + " ";
    body += "</p><p>" + std::string(words[n % 8]) + " " + words[(n / 8) % 8] + "</p>";
    // Every ninth page has a query word in its title. The others share eleven captions, so many
    // results tie on the caption and their order must still agree.
    Add("p" + std::to_string(n) + ".htm", n % 9 == 0 ? "Ремень " + std::to_string(n) : "Стр " + std::to_string(n % 11),
        body);
  }
  // Rare words: a page of many hits apart scores more than pages of the words together,
  // which still rank first.
  std::string apart = "<p>", filler;
  for (int i = 0; i < 12; ++i) apart += "тосол ";
  for (int i = 0; i < 40; ++i) filler += "насос ";
  Add("apart.htm", "Врозь", apart + "</p><p>насос насос</p><p>радиатор радиатора радиатору</p>");
  Add("close.htm", "Рядом", "<p>" + filler + "тосол радиатор " + filler + "</p>");
  Add("near.htm", "Близко", "<p>радиатор и тосол " + filler + "</p>");
  Add("title.htm", "Тосол", "<p>радиатор</p>");
  WordIndexBuilder builder(Dictionary());
  for (const auto& [caption, page] : IndexEntries(Index)) builder.AddPage(page, caption, Pages[page]);
  const auto index = WordIndex::Read(builder.Finish());
  for (const char* phrase :
       {"ремень ГРМ", "масло свечи зажигания", "насос", "проверьте ремень масло", "тосол радиатор"}) {
    const auto query = ParseQuery(A(phrase), Dictionary());
    // The scan's ranking is the measure that the index is held to.
    const std::vector<WordResult> all = Scan(phrase);
    // With few results, taking the first k would test hardly any ordering.
    ASSERT_GT(all.size(), 3u) << phrase;
    for (std::size_t k = 0; k <= all.size(); ++k) {
      // Matched anew for each k, so that ranking already done for a smaller k cannot help or hide
      // a mistake.
      WordMatches matches = index->Match(query);
      // The number of matches is known before any of them has been ranked.
      ASSERT_EQ(matches.Size(), all.size());
      const std::vector<WordResult> first = matches.First(k);
      ASSERT_EQ(first.size(), k) << phrase;
      for (std::size_t i = 0; i < k; ++i) {
        EXPECT_EQ(first[i].Page, all[i].Page) << phrase << " " << k << " " << i;
        EXPECT_EQ(first[i].Hits, all[i].Hits) << phrase;
        EXPECT_EQ(first[i].Best, all[i].Best) << phrase;
      }
    }
  }
}

TEST_F(WordPages, TheSnippetStandsRoundTheBestHitWithTheWordsMarked) {
  // Long enough on both sides that the snippet must be cut at each end, which the ellipses show.
  const std::string filler(200, 'x');
  Add("a.htm", "A",
      "<p>Ремень.</p><p>" + filler + " Снимите ремень <b>привода</b> ГРМ и натяжитель. " + filler + "</p>");
  // The lone Ремень at the top is a hit too, but the best place is where both words stand close
  // together.
  const std::vector<WordResult> results = Scan("ремень ГРМ");
  ASSERT_EQ(results.size(), 1u);
  const std::vector<QueryWord> query = ParseQuery(A("ремень ГРМ"), Dictionary());
  QueryMatcher matcher(query, Dictionary());
  const Snippet snippet = MakeSnippet(Pages["a.htm"], results[0].Best, matcher);
  const std::string text = AnsiToUtf8(snippet.Text);
  EXPECT_TRUE(text.starts_with("…")) << text;
  EXPECT_TRUE(text.ends_with("…")) << text;
  EXPECT_NE(text.find("Снимите ремень привода ГРМ и натяжитель."), std::string::npos) << text;
  std::vector<std::string> marked;
  // Marks are offsets and lengths in the ANSI text, one byte to a letter, so the piece is cut out
  // before it is turned into UTF-8.
  for (const auto& [at, length] : snippet.Marks) marked.push_back(AnsiToUtf8(snippet.Text.substr(at, length)));
  // The word between the two hits belongs to no query word and stays unmarked.
  EXPECT_EQ(marked, (std::vector<std::string>{"ремень", "ГРМ"}));
}

TEST_F(WordPages, AShortPageIsItsOwnSnippet) {
  Add("a.htm", "A", "<p>Масло меняют.</p>");
  const std::vector<QueryWord> query = ParseQuery(A("масло"), Dictionary());
  QueryMatcher matcher(query, Dictionary());
  const Snippet snippet = MakeSnippet(Pages["a.htm"], Scan("масло")[0].Best, matcher);
  EXPECT_EQ(AnsiToUtf8(snippet.Text), "Масло меняют.");
  // One mark from the start, five letters long; in UTF-8 it would be ten bytes.
  EXPECT_EQ(snippet.Marks, (std::vector<std::pair<int, int>>{{0, 5}}));
}

// The snippet is read as text: references show as the characters they stand for, and
// the marks stay on their words.
TEST_F(WordPages, TheSnippetShowsCharacterReferencesAsTheirCharacters) {
  Add("a.htm", "A", "<p>Ниже &minus;25&nbsp;&deg;C &mdash; масло 5W-30 &laquo;зимнее&raquo;.</p>");
  const std::vector<QueryWord> query = ParseQuery(A("масло"), Dictionary());
  QueryMatcher matcher(query, Dictionary());
  const Snippet snippet = MakeSnippet(Pages["a.htm"], Scan("масло")[0].Best, matcher);
  // The minus sign comes out as a plain hyphen, while the degree sign, the dash, the quotes and
  // the no-break space stay. The mark must count from this text, not from the longer source with
  // its references.
  EXPECT_EQ(AnsiToUtf8(snippet.Text), "Ниже -25\u00a0°C — масло 5W-30 «зимнее».");
  ASSERT_EQ(snippet.Marks.size(), 1u);
  EXPECT_EQ(AnsiToUtf8(snippet.Text.substr(snippet.Marks[0].first, snippet.Marks[0].second)), "масло");
}

TEST_F(WordPages, TheScanStopsAfterThePageAndReportsProgressByLines) {
  Add("a.htm", "A", "<p>масло</p>");
  Add("b.htm", "B", "<p>масло</p>");
  Add("c.htm", "C", "<p>масло</p>");
  PageScan scan;
  std::vector<std::pair<int, int>> progress;
  scan.LoadPage = [this](const std::string& page) { return Pages[page]; };
  scan.Progress = [&](int done, int lines) { progress.push_back({done, lines}); };
  // Depends on the progress list, so a page has to be reported before the stop is asked about, or
  // a third page would be read.
  scan.Stopped = [&] { return progress.size() == 2; };
  const auto results = ScanWordPages(Index, ParseQuery(A("масло"), Dictionary()), Dictionary(), scan);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].Page, "b.htm");  // from the last line, then by caption
  EXPECT_EQ(results[1].Page, "c.htm");
  // Progress counts the lines done out of all three, though the scan ended early.
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
}

TEST_F(WordPages, AStaleIndexIsToldPageByPage) {
  Add("a.htm", "A", "<p>масло</p>");
  Add("b.htm", "B", "<p>ремень</p>");
  WordIndexBuilder builder(Dictionary());
  for (const auto& [caption, page] : IndexEntries(Index)) builder.AddPage(page, caption, Pages[page]);
  const auto index = WordIndex::Read(builder.Finish());
  ASSERT_TRUE(index);
  const auto read = [this](const std::string& page) -> std::optional<std::string> { return Pages[page]; };
  EXPECT_TRUE(StaleIndexFaults(*index, Index, read).empty());
  // One space after the page's end is no change to its words, yet it makes the index stale.
  Pages["a.htm"] += " ";
  Add("c.htm", "C", "<p>new</p>");
  // Only a.htm and c.htm are named; b.htm is unchanged and gets no message.
  EXPECT_EQ(StaleIndexFaults(*index, Index, read), (StringList{"page c.htm (C) of file.ind is not in the index",
                                                               "page a.htm changed after the index was made"}));
  // With a list of a.htm alone, b.htm is left over in the index and is reported from that side.
  EXPECT_EQ(StaleIndexFaults(*index, "a.htm#:#A", read),
            (StringList{"page a.htm changed after the index was made",
                        "page b.htm (B) is in the index but not in file.ind"}));
}

TEST(WordIndex, PartsMadeOnSeveralThreadsJoinIntoTheSameIndex) {
  std::vector<std::pair<std::string, std::string>> entries;
  const char* words[] = {"масло", "ремень", "ремня", "M10", "свечи", "колодок"};
  for (int i = 0; i < 300; ++i) entries.push_back({"P" + std::to_string(i), "p" + std::to_string(i) + ".htm"});
  // The text depends on nothing but the number in the page's name, so it does not matter which
  // thread reads which page or when.
  const auto read = [&](const std::string& page) {
    const int n = std::stoi(page.substr(1));
    return A("<p>" + std::string(words[n % 6]) + " " + words[n % 5] + "</p><p>" + words[n % 4] + "</p>");
  };
  int last = 0;
  // The build on one thread is the measure for the others. The 7 stands where a real build passes
  // the hash of its list, and it must be the same in each call for the bytes to agree.
  const std::string one = BuildWordIndex(entries, read, {}, 1, 7);
  // Keeps the largest count seen, so the check does not rest on the order of the reports.
  EXPECT_EQ(BuildWordIndex(
                entries, read, [&](int done, int) { last = std::max(last, done); }, 4, 7),
            one);
  EXPECT_EQ(last, 300);
  // The extra flag must not change a single byte of the result either.
  EXPECT_EQ(BuildWordIndex(entries, read, {}, 4, 7, true), one);
  // Words 1 and 2 are forms of «ремень».
  const auto belt = [](int k) { return k == 1 || k == 2; };
  std::size_t pages = 0;
  // Counts the expected pages by arithmetic, apart from the search: 240 of the 300 hold a form of
  // ремень in one of their three places.
  for (int n = 0; n < 300; ++n) pages += belt(n % 6) || belt(n % 5) || belt(n % 4) ? 1 : 0;
  EXPECT_EQ(WordIndex::Read(one)->Search(ParseQuery(A("ремень"), Dictionary())).size(), pages);
}

// Made in one pass, both indexes hold the very bytes of the two passes: file.ind's
// lines, then the index of words made from them.
TEST(WordIndex, OnePassMakesTheSameFileIndAndIndexOfWords) {
  struct Case {
    const char* Name;
    StringList Pages;
  };
  StringList many;
  for (int i = 0; i < 300; ++i) many.push_back("p" + std::to_string(i) + ".htm");
  // The lists aim at places where one pass could differ from two: pages that drop out, equal
  // titles, a name that breaks an index line in the wrong place, and an empty list.
  const std::vector<Case> cases = {
      {"many pages", many},
      {"a page that cannot be read", {"a.htm", "gone.htm", "b.htm"}},
      {"names alike but for case, titles alike", {"same.htm", "Same.htm", "b.htm"}},
      {"a name holding the separator", {"x#:#y.htm", "b.htm"}},
      {"one page", {"a.htm"}},
      {"no pages", {}},
  };
  const char* words[] = {"масло", "ремень", "ремня", "M10", "свечи"};
  const auto read = [&](const std::string& page) -> std::optional<std::string> {
    if (page.starts_with("gone")) return std::nullopt;
    const std::string title = SameTextLatin(page, "same.htm") ? "Same" : page;
    // The words follow from the name: a.htm has 5 characters, which gives word 0, and its first
    // letter, code 97, gives word 2.
    return A("<title>" + title + "</title><p>" + words[page.size() % 5] + " " + words[page[0] % 5] + "</p>");
  };
  // The builder of the word index wants plain text. Pages that could not be read have no line in
  // file.ind, so the empty text is not asked for.
  const auto plain = [&](const std::string& page) { return read(page).value_or(""); };
  for (const Case& c : cases) {
    const IndexedPages fileInd = BuildSearchIndex(c.Pages, read);
    // The second pass reads its entries from the finished file.ind and stores that list's hash, as
    // the single pass must too.
    const std::string wordIndex = BuildWordIndex(IndexEntries(fileInd.Index), plain, {}, 1, PageHash(fileInd.Index));
    for (unsigned threads : {1u, 4u}) {
      int last = 0;
      const PagesAndWords made = BuildPagesAndWords(
          c.Pages, read, [&](int done, int) { last = std::max(last, done); }, threads, threads > 1);
      EXPECT_EQ(made.Pages.Index, fileInd.Index) << c.Name;
      EXPECT_EQ(made.Pages.Missing, fileInd.Missing) << c.Name;
      EXPECT_EQ(made.Words, wordIndex) << c.Name << ", " << threads << " threads";
      // At least the number of pages, since the single pass may report further steps beyond them.
      EXPECT_GE(last, static_cast<int>(c.Pages.size())) << c.Name;
    }
  }
}

// More distinct words than the builder keeps at hand, so that many share a slot there.
TEST(WordIndex, EachOfManyDistinctWordsStandsOnItsOwnPage) {
  WordIndexBuilder builder(Dictionary());
  for (const char* letter : {"a", "b"}) {
    std::string text = "<p>";
    // Two pages of 40000 words each, 80000 in all, none on both. If words sharing a slot were
    // mixed up, a query would find the wrong page or both.
    for (int i = 0; i < 40000; ++i) text += letter + std::to_string(i) + " ";
    builder.AddPage(std::string(letter) + ".htm", letter, text + "</p>");
  }
  const auto index = WordIndex::Read(builder.Finish());
  for (const auto& [word, page] : std::vector<std::pair<const char*, const char*>>{
           {"a0", "a.htm"}, {"a39999", "a.htm"}, {"b1", "b.htm"}, {"b12345", "b.htm"}, {"b39998", "b.htm"}}) {
    const auto results = index->Search(ParseQuery(word, Dictionary()));
    ASSERT_EQ(results.size(), 1u) << word;
    EXPECT_EQ(results[0].Page, page) << word;
  }
}

TEST(WordIndex, KnowsTheListItWasMadeFrom) {
  WordIndexBuilder builder(Dictionary());
  builder.AddPage("a.htm", "A", "<p>масло</p>");
  const auto index = WordIndex::Read(builder.Finish(PageHash("a.htm#:#A")));
  // The index keeps the hash of the list given to Finish, so one more line is enough to show that
  // it belongs to another list.
  EXPECT_TRUE(index->MadeFrom("a.htm#:#A"));
  EXPECT_FALSE(index->MadeFrom("a.htm#:#A\r\nb.htm#:#B"));
}

TEST(WordIndex, DamagedBytesAreNoIndex) {
  WordIndexBuilder builder(Dictionary());
  builder.AddPage("a.htm", "A", "<p>масло</p>");
  const std::string bytes = builder.Finish();
  EXPECT_TRUE(WordIndex::Read(bytes));
  // Cut to nothing, within the first bytes, in the middle and one byte short: each must be refused
  // without a partial index.
  for (std::size_t cut : {std::size_t(0), std::size_t(3), bytes.size() / 2, bytes.size() - 1})
    EXPECT_FALSE(WordIndex::Read(bytes.substr(0, cut))) << cut;
  // A byte too many is refused as well, so the length has to fit exactly.
  EXPECT_FALSE(WordIndex::Read(bytes + "x"));
}

}  // namespace
}  // namespace remont
