/*
 * Checks the phrase search, which goes through an index of pages and lists those whose visible
 * text holds the phrase. An index line is a page name, #:# and a caption; a result is
 * caption=page. The first test varies the page text against one index line, the others vary the
 * index. SearchAllPages reaches pages, progress and the stop request through the callbacks of
 * PageScan, so no files are needed.
 */
#include "search/PageSearch.h"

#include <gtest/gtest.h>

#include <map>

#include "common/Ansi.h"
#include "support/CodePage.h"

namespace remont {
namespace {

// The page is reduced to what a reader sees before comparing, but the phrase is taken as typed. So
// a page with "a    b" is found by "a b", while a phrase with two spaces or a line break finds
// nothing. Inline tags and comments join text; paragraphs, cells, headings and br part it.
TEST(PageSearch, APhraseIsFoundInsideOneBlockAsAReaderSeesIt) {
  struct Case {
    const char* name;
    std::string page;
    std::string phrase;  // as typed
    bool found;
  } cases[] = {
      {"plain", "<p>Snimite kryshku</p>", "kryshku", true},
      {"case of the page and of the phrase", "<p>HELLO World</p>", "hello WORLD", true},
      {"Cyrillic case", "<p>" + test::A("Снимите КРЫШКУ") + "</p>", test::A("снимите крышку"), true},
      {"across an inline tag, as a reader sees it", "hello <b>world</b>", "hello world", true},
      {"a line break before a tag is a space", "<p>hello\r\n<b>world</b></p>", "hello world", true},
      {"a word that runs on into a tag", "<p>Ma<b>slo</b> menyayut</p>", "slo menyayut", true},
      {"runs that touch, the phrase in the second", "<p>H<b>a r</b></p>", "a r", true},
      {"a line break is a space", "<p>hello\r\nworld</p>", "hello world", true},
      {"a line break joins no words", "<p>hello\r\nworld</p>", "helloworld", false},
      {"paragraphs are apart", "<p>hello</p><p>world</p>", "hello world", false},
      {"table cells are apart", "<table><tr><td>hello</td><td>world</td></tr></table>", "hello world", false},
      {"a line break tag is a boundary", "<p>hello<br>world</p>", "hello world", false},
      {"a heading ends before the text", "<h2>hello</h2>world", "hello world", false},
      {"a comment joins", "<p>hello<!-- x --> world</p>", "hello world", true},
      {"a phrase with a line break never matches", "<p>hello\r\nworld</p>", "hello\nworld", false},
      {"runs of spaces in the page made single", "<p>a    b</p>", "a b", true},
      {"two spaces in the phrase never match", "<p>a  b</p>", "a  b", false},
      {"an entity matches its character", "<p>5 &lt; 7</p>", "5 < 7", true},
      {"runs with entities across an inline tag", "<p>5 &lt; <b>7 &amp; 8</b> &gt; 1</p>", "5 < 7 & 8 > 1", true},
      {"a word whose last letter is a reference", "<p>Snimite kryshk&#117;</p>", "kryshku", true},
      {"a word that begins the page and runs into a reference", "kr&#121;shku", "kryshku", true},
      {"a reference that spells no word", "<p>&amp; kry shku</p>", "kryshku", false},
      {"blocks with entities are apart", "<p>a &amp; b</p><p>c &amp; d</p>", "b c", false},
      {"tags and attributes are not text", "<a href=\"kryshka.htm\">x</a>", "kryshka", false},
      {"empty phrase", "<p>x</p>", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The page callback ignores the name, and the other two are empty, so the scan must do without
    // progress and stop.
    EXPECT_EQ(SearchAllPages("p.htm#:#P", c.phrase, {[&](const std::string&) { return c.page; }, {}, {}}).size(),
              c.found ? 1u : 0u);
  }
}

class AllPages : public ::testing::Test {
 protected:
  StringList Search(const std::string& index, const std::string& phrase) {
    PageScan scan;
    scan.LoadPage = [this](const std::string& page) {
      // Noted before the lookup, so missing pages and repeated names are recorded as well.
      Loaded.push_back(page);
      // The keys of Pages must be in lower case for this to find them; a page that is missing
      // reads as empty text.
      auto it = Pages.find(AnsiLowerCase(page));  // as the loader finds names
      return it == Pages.end() ? std::string() : it->second;
    };
    scan.Progress = [this](int done, int lines) { Progress.push_back({done, lines}); };
    // Zero means no stop; otherwise the scan is told to end once that many pages have been loaded.
    scan.Stopped = [this] { return StopAfter > 0 && static_cast<int>(Loaded.size()) >= StopAfter; };
    return SearchAllPages(index, phrase, scan);
  }

  std::map<std::string, std::string> Pages{
      {"a.htm", "<p>brake pads</p>"}, {"b.htm", "<p>Brake fluid</p>"}, {"c.htm", "<p>engine</p>"}};
  StringList Loaded;
  std::vector<std::pair<int, int>> Progress;
  int StopAfter = 0;
};

TEST_F(AllPages, TheIndexIsReadFromTheLastLineWithOneResultPerEqualEntry) {
  // The first line, a.htm with Pads, equals the fourth but for case. The fourth is met first when
  // reading from the end, so its spelling stays and the later one is dropped.
  EXPECT_EQ(Search("a.htm#:#Pads\nb.htm#:#Fluid\nc.htm#:#Engine\nA.HTM#:#PADS\na.htm#:#Other", "brake"),
            (StringList{"Other=a.htm", "PADS=A.HTM", "Fluid=b.htm"}));
  // The dropped entry is still loaded: five lines, five loads.
  EXPECT_EQ(Loaded, (StringList{"a.htm", "A.HTM", "c.htm", "b.htm", "a.htm"}));
  EXPECT_EQ(Progress.back(), std::make_pair(5, 5));
}

TEST_F(AllPages, ALineWithoutTheSeparatorIsAPageWithAnEmptyCaption) {
  EXPECT_EQ(Search("b.htm", "fluid"), (StringList{"=b.htm"}));
}

TEST_F(AllPages, AStopEndsTheScanAfterThePageAndKeepsTheResultsSoFar) {
  StopAfter = 2;
  // The scan reads c.htm and b.htm and stops; a.htm holds an "e" too but is not reached.
  EXPECT_EQ(Search("a.htm#:#Pads\nb.htm#:#Fluid\nc.htm#:#Engine", "e"), (StringList{"Engine=c.htm", "Fluid=b.htm"}));
  EXPECT_EQ(Loaded.size(), 2u);
}

TEST_F(AllPages, AMissingPageOrAnEmptyIndexFindsNothing) {
  EXPECT_TRUE(Search("gone.htm#:#Gone", "brake").empty());
  EXPECT_TRUE(Search("", "brake").empty());
  // The missing page still counts as one step of progress, while the empty index reports none.
  EXPECT_TRUE(Progress.size() == 1u);
}

}  // namespace
}  // namespace remont
