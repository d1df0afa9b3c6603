/*
 * Checks how several HTML pages are joined into one document. JoinChapterPages keeps the first
 * page's head, adds a base address to it and wraps the body of each page in a div, with a page
 * break before the second and later ones. PageBody, which finds one page's body, is checked on its
 * own.
 */
#include <gtest/gtest.h>

#include "pages/ChapterDocument.h"

namespace remont {
namespace {

TEST(ChapterDocument, TheFirstHeadThenEveryBodyOnASheetOfItsOwn) {
  const std::string first =
      "<HTML><Head><title>Engine</title><link rel=\"stylesheet\" href=\"../style.css\"></head>"
      "<BODY class=\"page\"><h1>Engine</h1></BODY></HTML>";
  const std::string second = "<html><head><title>Belt</title></head><body>\r\n<p>Belt</p></body></html>";
  const std::string bare = "<p>No tags</p>";
  // The base stands before the stylesheet link, so "../style.css" is resolved against it. The
  // later page's head and the body tag's own attributes are dropped.
  EXPECT_EQ(JoinChapterPages({first, second, bare}, "Z:\\m\\html\\engine\\overview.htm"),
            "<HTML><Head><base href=\"Z:\\m\\html\\engine\\overview.htm\"><title>Engine</title>"
            "<link rel=\"stylesheet\" href=\"../style.css\"></head><body>"
            "<div><h1>Engine</h1></div>"
            "<div style=\"page-break-before: always\">\r\n<p>Belt</p></div>"
            "<div style=\"page-break-before: always\"><p>No tags</p></div></body></html>");
  EXPECT_EQ(JoinChapterPages({}, "x"), "");
}

TEST(ChapterDocument, BodiesAreFoundByTheirTagsOnly) {
  struct Case {
    const char* Html;
    const char* Body;
  };
  // A longer name such as bodyguard does not match, and a start tag that is cut short gives an
  // empty body.
  const Case cases[] = {
      {"<body>a</body>", "a"},
      {"<bodyguard>x</bodyguard><body onload=\"f()\">a", "a"},  // no end tag: to the end
      {"<body>a</bodyx></body>", "a</bodyx>"},
      {"<p>plain</p>", "<p>plain</p>"},
      {"<body", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PageBody(c.Html), c.Body) << c.Html;
}

// A first page without a head gets one for its base.
TEST(ChapterDocument, AFirstPageWithoutAHeadGetsOne) {
  EXPECT_EQ(JoinChapterPages({"<body>a</body>"}, "p.htm"),
            "<html><head><base href=\"p.htm\"></head><body><div>a</div></body></html>");
}

}  // namespace
}  // namespace remont
