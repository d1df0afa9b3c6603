/*
 * Checks that PreparePage keeps a page within the limits the page engine can bear and loses none
 * of its text. The limits cover nesting, tables, word length, list items and pictures in one
 * paragraph. The helpers measure the result with simple scans of their own, independent of the
 * code under test: Words compares the text, while DepthOf, Count and LongestWord compare sizes
 * with PageLimits. Small limits make the exact output readable, and pages within the limits must
 * come back byte for byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/HostilePages.h"
#include "pages/PagePreparation.h"

namespace remont {
namespace {

// Taking the marks out joins the parts of a divided word again, so prepared and original text can
// be compared word by word.
std::string WithoutBreaks(std::string text) {
  for (std::size_t at; (at = text.find(kWordBreakMark)) != std::string::npos;) text.erase(at, kWordBreakMark.size());
  return text;
}

// The words of the page as a reader sees them: tags and word breaks left out.
std::vector<std::string> Words(const std::string& html) {
  std::string text;
  bool inTag = false;
  for (char c : WithoutBreaks(html)) {
    if (c == '<') inTag = true;
    if (!inTag) text += c;
    // The end of a tag adds a blank, so texts on both sides of a tag read as separate words. It is
    // tested after the character is added and "<" before, which keeps both signs out of the text.
    if (c == '>') inTag = false, text += ' ';
  }
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

// How deep elements of one name nest, counted from their start and end tags alone.
int DepthOf(const std::string& html, const std::string& name) {
  int depth = 0, deepest = 0;
  const std::string open = "<" + name, close = "</" + name;
  for (std::size_t at = 0; (at = html.find('<', at)) != std::string::npos; ++at) {
    // The character after the name tells "<b>" and "<b class" from "<blockquote>". A name that
    // ends the page counts as if ">" followed.
    const char after = at + open.size() < html.size() ? html[at + open.size()] : '>';
    if (html.compare(at, open.size(), open) == 0 && (after == '>' || after == ' '))
      deepest = std::max(deepest, ++depth);
    else if (html.compare(at, close.size(), close) == 0)
      --depth;
  }
  return deepest;
}

std::size_t Count(const std::string& html, const std::string& what) {
  std::size_t n = 0;
  // The search moves on by the length of the text, so matches do not overlap and the text must not
  // be empty.
  for (std::size_t at = 0; (at = html.find(what, at)) != std::string::npos; at += what.size()) ++n;
  return n;
}

// The longest run of text characters with no blank, tag or break between them.
std::size_t LongestWord(const std::string& html) {
  std::size_t longest = 0, run = 0;
  bool inTag = false;
  for (std::size_t at = 0; at < html.size(); ++at) {
    const char c = html[at];
    const bool mark = html.compare(at, kWordBreakMark.size(), kWordBreakMark) == 0;
    if (mark) at += kWordBreakMark.size() - 1;
    if (c == '<' || c == '>' || c == ' ' || c == '\n' || mark) {
      // A blank inside a tag ends the run but not the tag; otherwise attribute values would be
      // measured as words. A tag also ends a run here, while PreparePage counts on through inline
      // tags, so this measure can be smaller than the count it works by.
      inTag = c == '<' || (inTag && c != '>');
      run = 0;
      continue;
    }
    if (!inTag) longest = std::max(longest, ++run);
  }
  return longest;
}

TEST(PagePreparation, HostileShapesComeOutBoundedWithAllTheirText) {
  const PageLimits limits;
  const struct {
    const char* element;
    int bound;
  } measured[] = {{"table", limits.MaxTableDepth}, {"div", limits.MaxDepth},  {"b", limits.MaxDepth},
                  {"ul", limits.MaxDepth},         {"font", limits.MaxDepth}, {"blockquote", limits.MaxDepth}};
  for (const test::HostilePage& page : test::HostilePages()) {
    SCOPED_TRACE(page.Name);
    const std::string prepared = PreparePage(page.Html);
    for (const auto& m : measured) EXPECT_LE(DepthOf(prepared, m.element), m.bound) << m.element;
    EXPECT_LE(LongestWord(prepared), limits.MaxWordLength);
    EXPECT_LE(Count(prepared, "<li>"), limits.MaxListItems);
    // Pages with a piece count must give back exactly that many numbered words in order. The
    // others are compared with their own text before preparation.
    if (page.Pieces == 0) {
      EXPECT_EQ(Words(prepared), Words(page.Html));
      continue;
    }
    const std::vector<std::string> words = Words(prepared);
    ASSERT_EQ(words.size(), page.Pieces);
    // FAIL leaves the test at the first wrong piece, so one lost word does not report every piece
    // after it.
    for (std::size_t i = 0; i < words.size(); ++i)
      if (words[i] != test::Piece(i)) FAIL() << "piece " << i << " is " << words[i];
  }
}

TEST(PagePreparation, TagsPastTheLimitsGoAndLeaveTheirTextApart) {
  // With three levels allowed, the fourth open element is the first to lose its tags.
  PageLimits limits;
  limits.MaxDepth = 3;
  limits.MaxTableDepth = 1;
  limits.MaxWordLength = 4;
  limits.MaxListItems = 2;
  // MaxListItems counts across lists, so after a and b both c and the inner list's d lose their
  // item tags. With four characters to a word, "abcdefghij" breaks after d and h. In "a&amp;bcdef"
  // the reference counts as one character, so the first four are a, the reference, b and c.
  const struct {
    const char* name;
    const char* html;
    const char* prepared;
  } cases[] = {
      {"inline elements past the depth go with their end tags", "<b><i><u><s>x</s>y</u></i></b>z",
       "<b><i><u>xy</u></i></b>z"},
      {"a block leaves one line break, however many go in a row",
       "<div><div><div><div>a<div>b</div></div>c</div></div></div>",
       "<div><div><div><br>a<br>b<br>c</div></div></div>"},
      {"a nested table's cells leave spaces, its rows line breaks",
       "<table><tr><td><table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table></td></tr></table>",
       "<table><tr><td><br>a b<br>c<br></td></tr></table>"},
      {"a list keeps its first items, the others become lines", "<ul><li>a<li>b<li>c</ul>", "<ul><li>a<li>b<br>c</ul>"},
      {"a dropped tag closes nothing, as the engine never sees it", "<ul><li>a<li>b<li>c<ul><li>d</ul></ul>",
       "<ul><li>a<li>b<br>c<ul><br>d</ul></ul>"},
      {"the items of a list past the depth go with it", "<b><ul><li>a<ul><li>b</li></ul></li></ul></b>",
       "<b><ul><li>a<br>b<br></li></ul></b>"},
      {"an anchor stays as an empty one, so a jump to it still lands", "<b><i><u><a name=\"s2\">x</a></u></i></b>",
       "<b><i><u><a name=\"s2\"></a>x</u></i></b>"},
      {"a \">\" in a quoted value belongs to the tag", "<b><i><u><s title=\"a>b\">x</s></u></i></b>",
       "<b><i><u>x</u></i></b>"},
      {"a long word gets breaks, a character reference counts once", "abcdefghij a&amp;bcdef",
       "abcd&#8203;efgh&#8203;ij a&amp;bc&#8203;def"},
      {"inline tags do not end a word", "ab<b>cd</b>ef", "ab<b>cd</b>&#8203;ef"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PreparePage(c.html, limits), c.prepared);
    // The second run would add breaks or drop tags again if it did not restart its count at the
    // breaks already in the text.
    EXPECT_EQ(PreparePage(c.prepared, limits), c.prepared) << "a prepared page needs nothing more";
  }
}

TEST(PagePreparation, WhatTheEngineClosesByItselfOrNeverOpensCountsNoDepth) {
  PageLimits limits;
  limits.MaxDepth = 3;
  limits.MaxWordLength = 4;
  // A new p, li, td, tr, dt or dd closes the one before, so five paragraphs in a row are one level
  // deep and the table stays at three. Void and self-closed elements open nothing, and tags inside
  // comments do not count. Style text is not broken, and a br or an existing break starts a new
  // word.
  const char* unchanged[] = {
      "<ul><li>a<li>b</ul><ol><li>c<li>d</ol>",
      "<p>a<p>b<p>c<p>d<p>e",
      "<table><tr><td>a<td>b<tr><td>c<td>d<tr><td>e</table>",
      "<div><br><img src=a.png><hr><b/><i/><meta x=y>x</div>",
      "<div><!-- <div><div><div> --><! <div> >x</div>",
      "<style>abcdefgh</style>abc<br>defg abcd&#8203;efgh",
      "<dl><dt>a<dd>b<dt>c<dd>d<dt>e</dl>",
  };
  for (const char* html : unchanged) EXPECT_EQ(PreparePage(html, limits), html);
}

TEST(PagePreparation, APageWhoseTablesWouldCostTooMuchLosesThemButNoText) {
  const test::HostilePage tables = test::SiblingTables(20);
  PageLimits limits;
  EXPECT_EQ(PreparePage(tables.Html, limits), tables.Html);
  // The tables stand side by side, so no depth limit applies; only the lower budget makes them go,
  // and then none of them stays.
  limits.TableBudget = 1000;
  const std::string prepared = PreparePage(tables.Html, limits);
  EXPECT_EQ(prepared.find("table"), std::string::npos) << prepared;
  EXPECT_EQ(Words(prepared), Words(tables.Html));
}

// The engine reads each picture into its paragraph in time that grows with the paragraph:
// a paragraph of 100,000 linked pictures took minutes. Every so many pictures of one
// paragraph a new one begins; a block or a cell begins one anyway.
TEST(PagePreparation, ALongRunOfPicturesIsBrokenIntoParagraphs) {
  // The text after each link decides the case: a blank keeps all the pictures in one paragraph,
  // while "<p>" or "<td>" starts a new block for each.
  auto pictures = [](int count, const std::string& between) {
    std::string html;
    for (int i = 0; i < count; ++i)
      html += "<a href=\"p" + std::to_string(i) + ".htm\"><img src=\"t.png\"></a>" + between;
    return html;
  };
  auto breaks = [](const std::string& html) {
    std::size_t count = 0;
    for (std::size_t at = html.find(kPictureRunBreak); at != std::string::npos;
         at = html.find(kPictureRunBreak, at + 1))
      ++count;
    return count;
  };
  const int most = static_cast<int>(PageLimits{}.MaxBlockPictures);
  struct Case {
    const char* name;
    std::string html;
    // A paragraph of n pictures gets (n - 1) / most breaks in whole numbers. That is 0 for most, 1
    // for most + 1 and 10 for 10 * most + 1. The count starts again in each paragraph, so two of 2
    // * most + 1 give 2 + 2.
    std::size_t breaks;
  } cases[] = {
      {"as many as a paragraph takes", "<p>" + pictures(most, " ") + "</p>", 0},
      {"one more", "<p>" + pictures(most + 1, " ") + "</p>", 1},
      {"ten times as many and one in the body", "<body>" + pictures(10 * most + 1, "\r\n") + "</body>", 10},
      {"a paragraph each", pictures(3 * most, "<p>"), 0},
      {"a cell each", "<table><tr>" + pictures(3 * most, "<td>") + "</tr></table>", 0},
      {"two paragraphs of twice as many and one",
       "<p>" + pictures(2 * most + 1, "") + "</p><p>" + pictures(2 * most + 1, "") + "</p>", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string prepared = PreparePage(c.html);
    EXPECT_EQ(breaks(prepared), c.breaks);
    if (c.breaks == 0) {
      EXPECT_EQ(prepared, c.html);
    }
    EXPECT_EQ(Words(prepared), Words(c.html));
  }
  // The break stands before the picture's link, not inside it: the picture stays linked.
  const std::string prepared = PreparePage(pictures(most + 1, ""));
  // Pictures are numbered from 0, so number most is the first one past the limit and the break
  // must stand right before its link.
  EXPECT_NE(prepared.find(std::string(kPictureRunBreak) + "<a href=\"p" + std::to_string(most) + ".htm\">"),
            std::string::npos)
      << prepared;
}

TEST(PagePreparation, TheSampleManualsPagesComeBackByteForByte) {
  int pages = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(REMONT_MANUAL_DIR)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".htm" && extension != ".html") continue;
    // Binary mode keeps CR LF as it is; text mode on Windows would hide a change in the line ends.
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string html{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(PreparePage(html), html) << entry.path();
    ++pages;
  }
  // Without this a folder that holds no pages would pass.
  EXPECT_GT(pages, 10);
}

}  // namespace
}  // namespace remont
