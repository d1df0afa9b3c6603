/*
 * Checks how the page index is made: the title taken from each page, the lines built from a list
 * of pages, and the list of pages taken from a contents file.
 */
#include "search/SearchIndex.h"

#include <gtest/gtest.h>

#include <map>

#include "common/Ansi.h"

namespace remont {
namespace {

// Titles must not hold = or #:#, which part the fields of results and index lines; both turn into
// hyphens. Line breaks and runs of spaces become one space.
TEST(SearchIndex, ThePageTitleComesFromTheTitleElseTheFirstHeadingElseTheFileName) {
  struct Case {
    const char* name;
    std::string page;
    std::string title;
  } cases[] = {
      {"title element", "<html><head><title> Engine\r\n  oil </title></head><h1>Other</h1>", "Engine oil"},
      {"title with entities", "<title>Torque &lt; 20 &amp; more</title>", "Torque < 20 & more"},
      {"empty title: the first heading", "<title> </title><body><h2>Brakes <b>front</b></h2><h1>Later</h1>",
       "Brakes front"},
      {"an empty heading does not count", "<h1></h1><p>x</p><H3>Clutch</H3>", "Clutch"},
      {"no title, no heading: the file name", "<p>text only</p>", "page.htm"},
      {"separators of the index and of results", "<title>a=b #:# c</title>", "a-b - c"},
      {"Cyrillic", "<title>" + test::A("Сцепление") + "</title>", test::A("Сцепление")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PageTitle(c.page, "html\\engine\\page.htm"), c.title);
  }
}

TEST(SearchIndex, LinesFollowTheOrderGivenAndMissingPagesAreNamed) {
  const std::map<std::string, std::string> pages{{"b.htm", "<title>B</title>"}, {"a.htm", "<h1>A</h1>"}};
  const IndexedPages index = BuildSearchIndex({"b.htm", "gone.htm", "a.htm"}, [&](const std::string& name) {
    auto it = pages.find(name);
    return it == pages.end() ? std::nullopt : std::optional<std::string>(it->second);
  });
  // Lines are parted by CR LF with none after the last, and a page that cannot be read gets no
  // line.
  EXPECT_EQ(index.Index, "b.htm#:#B\r\na.htm#:#A");
  EXPECT_EQ(index.Missing, StringList{"gone.htm"});
}

TEST(SearchIndex, AContentsListGivesItsPagesInOrderOnce) {
  // The page is the second field of a line. Lines without one are skipped, and a page named again
  // in other case keeps its first place and spelling.
  EXPECT_EQ(ContentsPages("Engine;html\\e.htm;icons\\e.bmp\r\n\tHead;html\\h.htm\r\n\tNo page\r\n"
                          "Again;HTML\\E.HTM\r\nBrakes;html\\b.htm"),
            (StringList{"html\\e.htm", "html\\h.htm", "html\\b.htm"}));
  EXPECT_TRUE(IsHtmlPage("html\\A.HTM"));
  EXPECT_TRUE(IsHtmlPage("x.html"));
  // The ending decides, not an .htm inside the name.
  EXPECT_FALSE(IsHtmlPage("pics\\a.htm.bmp"));
}

}  // namespace
}  // namespace remont
