/*
 * Checks the string helpers against literal inputs and exact results: cutting lists apart, filling
 * command templates, shortening and tidying text, splitting lines, and reading numbers, colours
 * and alignments. Tests share no state, and those that run a table put the row's text into the
 * trace so that a failure names its row. Some helpers change the string or list they are given, so
 * the order of calls within a test matters. Cyrillic literals pass through A, which gives the
 * single-byte text the helpers work on.
 */
#include <gtest/gtest.h>

#include "common/Ansi.h"
#include "support/Errors.h"
#include "support/HtmlPage.h"
#include "support/RecordingPrompts.h"
#include "support/Text.h"

namespace remont {
namespace {

using test::A;

// CutToken returns the head and leaves the rest in its argument. "a**b" gives "a", then "" with
// "b" left, then "b"; a closing separator leaves nothing, so it adds no empty head.
TEST(Text, CutTokenWalksASeparatedList) {
  struct Case {
    std::string text, sep;
    StringList heads;
  } cases[] = {
      {"a*b", "*", {"a", "b"}},     {"a**b", "*", {"a", "", "b"}}, {"abc", "//", {"abc"}},
      {"a//b//", "//", {"a", "b"}}, {"x*y", "", {"x*y"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string rest = c.text;
    StringList heads;
    do heads.push_back(CutToken(rest, c.sep));
    while (!rest.empty());
    EXPECT_EQ(heads, c.heads);
  }
}

TEST(Text, FieldsAndReplacement) {
  EXPECT_EQ(TextAfter("page=caption=x", "="), "caption=x");
  EXPECT_EQ(TextAfter("page", "="), "");
  // Fields count from 1, so 0 is as empty as a field past the last.
  EXPECT_EQ(StarField("x*y*z", 2), "y");
  EXPECT_EQ(StarField("x", 3), "");
  EXPECT_EQ(StarField("x*y", 0), "");
  // Matches are taken from the left without overlap: the first two letters become "b" and the
  // third stays. An empty pattern changes nothing.
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  std::string s = "abcdef";
  EXPECT_EQ(CutChars(2, s), "ab");
  EXPECT_EQ(s, "cdef");
  EXPECT_EQ(CutChars(9, s), "cdef");
  EXPECT_EQ(s, "");
}

// Every "insert" field after the first takes the value. With append set, a template without one
// gets the value at its end, adding a star only if none stands there; an empty template stays
// empty.
TEST(Text, FillActionPutsTheValueIntoTheTemplate) {
  struct Case {
    std::string tmpl, value;
    bool append;
    std::string expected;
  } cases[] = {
      {"html_load", "a.htm", true, "html_load*a.htm"},
      {"html_load*insert", "a.htm", true, "html_load*a.htm"},
      {"go*", "a.htm", true, "go*a.htm"},
      {"html_load*insert*insert", "p.htm", false, "html_load*p.htm*p.htm"},
      {"Insert", "v", true, "Insert*v"},
      {"Insert", "v", false, "Insert"},
      {"", "v", true, ""},
      {"filter*", "1", true, "filter*1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tmpl);
    EXPECT_EQ(FillAction(c.tmpl, c.value, c.append), c.expected);
  }
}

TEST(Text, CommandArgAsksForAFileOnlyForOpenFile) {
  RecordingPrompts prompts;
  prompts.FileAnswers = {"Z:\\x\\a.txt", ""};
  const StringList args = {"plain", "Open_File(.TXT)", "open_file", "open_filex"};
  EXPECT_EQ(CommandArg(args, 0, prompts), "plain");
  EXPECT_EQ(CommandArg(args, 1, prompts), "Z:\\x\\a.txt");
  EXPECT_EQ(CommandArg(args, 2, prompts), "");  // cancelled
  EXPECT_EQ(CommandArg(args, 3, prompts), "open_filex");
  EXPECT_EQ(CommandArg(args, 4, prompts), "");
  EXPECT_EQ(CommandArg(args, -1, prompts), "");
  // Two entries prove that plain arguments, "open_filex" and indexes outside the list ask nothing.
  ASSERT_EQ(prompts.Log.size(), 2u);
  EXPECT_EQ(prompts.Log[0].Text, "*.txt");
  EXPECT_EQ(prompts.Log[1].Text, "*");
}

TEST(Text, ShortenTextCutsAtTheLastSpace) {
  // The cut falls back to the space after "two", and the dots may pass the limit. Without a space,
  // limit - 1 characters remain and no dots; 0 means no limit.
  EXPECT_EQ(ShortenText("one two three", 9), "one two...");
  EXPECT_EQ(ShortenText("abcdefgh", 4), "abc");
  EXPECT_EQ(ShortenText("abc", 4), "abc");
  EXPECT_EQ(ShortenText("abcd", 4), "abc");  // not shorter than the limit: cut
  EXPECT_EQ(ShortenText("abcd", 0), "abcd");
  EXPECT_EQ(ShortenText("abcd", 1), "");
}

TEST(Text, NormalizeSpacesJoinsLinesAndRuns) {
  // Line breaks vanish rather than become spaces, hence "cd"; spaces that meet across a removed
  // break then count as one run.
  EXPECT_EQ(NormalizeSpaces("a  b\r\n  c\r\nd"), "a b cd");
  EXPECT_EQ(NormalizeSpaces(" a\t\tb"), " a\t\tb");
  EXPECT_EQ(NormalizeSpaces("a \r\n b"), "a b");
}

TEST(Text, FindInListIgnoresCaseAndReportsProgress) {
  const StringList list = {A("хабв"), A("Абв"), A("где")};
  std::vector<int> progress;
  auto record = [&](int p) { progress.push_back(p); };
  // The last argument asks for a match at the item's start, so item 0, which holds the text
  // further in, is passed over. Progress counts items from 1 and ends at the match.
  EXPECT_EQ(FindInList(list, A("аб"), 0, record, true), 1);
  EXPECT_EQ(progress, (std::vector<int>{1, 2}));
  EXPECT_EQ(FindInList(list, A("АБ"), 0, nullptr, false), 0);
  EXPECT_EQ(FindInList(list, A("аб"), 2, nullptr, false), -1);
  EXPECT_EQ(FindInList(list, A("аб"), 3, nullptr, false), -1);
  EXPECT_EQ(FindInList(list, A("аб"), -5, nullptr, true), 1);
}

TEST(Text, SplitLinesKnowsEveryLineEnd) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (StringList{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nb\r\n"), (StringList{"a", "", "b"}));
  EXPECT_EQ(SplitLines("\n"), (StringList{""}));
  EXPECT_EQ(SplitLines(""), StringList{});
  EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb");
  EXPECT_EQ(Trim(" \t a b \x01"), "a b");
  // In code page 1251 this letter is byte 0xFF, negative as a signed char; a signed comparison
  // with the space would trim it.
  EXPECT_EQ(Trim(A(" я ")), A("я"));
}

TEST(Text, ForEachLineCutsRunsOfMixedBreaksOneBreakAtATime) {
  struct Case {
    std::string text;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"\r\r\n", {"", ""}},  // CR, then CR LF
      {"\n\r", {"", ""}},    // LF then CR are two breaks
      {"a\rb\rc\r\nd\ne", {"a", "b", "c", "d", "e"}},
      {"only\rcr\rbreaks", {"only", "cr", "breaks"}},
      {"no break", {"no break"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string_view> lines;
    // The views are kept after the callback returns, so they must point into c.text, which
    // outlives them.
    ForEachLine(c.text, [&lines](std::string_view line) { lines.push_back(line); });
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(SplitLines(c.text), StringList(c.lines.begin(), c.lines.end()));
  }
}

TEST(Text, StrToIntFollowsThePlatformRules) {
  struct Case {
    std::string text;
    int value;
  } good[] = {{"12", 12},
              {"-7", -7},
              {" 3", 3},
              {"$1F", 31},
              {"0x10", 16},
              {"$FFFFFFFF", -1},
              {"+5", 5},
              {"-2147483648", -2147483648},
              {"2147483647", 2147483647}};
  for (const auto& c : good) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToInt(c.text), c.value);
    EXPECT_EQ(StrToIntDef(c.text, 99), c.value);
  }
  // Trailing characters fail though leading spaces pass. Hexadecimal may fill all 32 bits, so
  // $FFFFFFFF is -1, but a ninth digit overflows.
  for (std::string bad : {"", "3 ", "1.5", "abc", "2147483648", "$", "$1FFFFFFFF", "-", "12px"}) {
    SCOPED_TRACE(bad);
    try {
      StrToInt(bad);
      ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.what(), "'" + bad + "' is not a valid integer value");
    }
    EXPECT_EQ(StrToIntDef(bad, 99), 99);
  }
}

TEST(Text, ValuesOfStructureFileKeys) {
  // An unknown word yields the default, while a known one overrides it.
  EXPECT_TRUE(ParseBool(" TRUE ", false));
  EXPECT_TRUE(ParseBool("yes", true));
  EXPECT_FALSE(ParseBool("yes", false));
  EXPECT_FALSE(ParseBool("0", true));
  EXPECT_EQ(BoolToText(true), "1");

  EXPECT_EQ(ParseColor("#FFFFFF"), 0xFFFFFF);
  EXPECT_EQ(ParseColor("#FF0000"), 0x0000FF);  // red sits in the low byte
  EXPECT_EQ(ParseColor("$0000FF"), 0x0000FF);
  EXPECT_EQ(ParseColor("FF0000"), 0xFF0000);
  // Only six digits after "#" have red and blue swapped; three are read as a plain hexadecimal
  // number.
  EXPECT_EQ(ParseColor("#123"), 0x123);
  EXPECT_THROW(ParseColor("clRed"), ConversionError);
  EXPECT_EQ(SwapRgb("112233XY"), "332211");
  EXPECT_EQ(SwapRgb("12345"), "12345");

  EXPECT_EQ(ParseAlign("Client"), ControlAlign::Client);
  EXPECT_EQ(ParseAlign("middle"), ControlAlign::None);
  EXPECT_EQ(ParseAlign("CUSTOM"), ControlAlign::Custom);
  EXPECT_EQ(ParseTextAlign("Right"), TextAlignment::RightJustify);
  EXPECT_EQ(ParseTextAlign("justify"), TextAlignment::Center);
  EXPECT_TRUE(IsEven(-4));
  // In C++ -3 % 2 is -1, so a comparison with 1 would miss negative odd numbers.
  EXPECT_FALSE(IsEven(-3));
}

TEST(Text, HtmlPageFrame) {
  StringList lines = {"<p>x</p>"};
  // Begin puts its lines before those already there and End appends, so the content goes in first.
  HtmlPageBegin(lines, "bgcolor=#FFFFFF");
  HtmlPageEnd(lines);
  EXPECT_EQ(lines, (StringList{"<html>", "<head></head>", "<body bgcolor=#FFFFFF>", "<p>x</p>", "</body>", "</html>"}));
}

}  // namespace
}  // namespace remont
