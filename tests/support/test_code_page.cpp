/*
 * Checks the conversions between a one-byte Cyrillic code page, UTF-16 and UTF-8, and the case
 * folding on that page. From UTF-8, text that cannot be represented is refused with an empty
 * optional; from UTF-16 it is marked and reported through a flag.
 */
#include <gtest/gtest.h>

#include "common/Ansi.h"
#include "support/CodePage.h"

namespace remont {
namespace {

using test::A;

TEST(CodePage, EveryByteSurvivesTheRoundTripThroughUtf16AndUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  // Starts as the opposite of the expected result, so the call has to set it.
  bool lossless = false;
  EXPECT_EQ(FromUtf16(ToUtf16(all), &lossless), all);
  EXPECT_TRUE(lossless);
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)).value(), all);
}

TEST(CodePage, CyrillicMapsToItsCodePageBytes) {
  EXPECT_EQ(A("А"), "\xC0");
  EXPECT_EQ(A("я"), "\xFF");
  EXPECT_EQ(A("Ё"), "\xA8");
  EXPECT_EQ(A("№"), "\xB9");
  EXPECT_EQ(AnsiToUtf8("\xC0\xFF"), "Ая");
}

TEST(CodePage, TextOutsideTheCodePageIsRefusedOrMarked) {
  EXPECT_FALSE(Utf8ToAnsi("日本").has_value());
  EXPECT_FALSE(Utf8ToAnsi("\xC3").has_value());          // cut sequence
  EXPECT_FALSE(Utf8ToAnsi("\xC0\x80").has_value());      // overlong NUL
  EXPECT_FALSE(Utf8ToAnsi("\xE0\x80\xAF").has_value());  // overlong "/"
  bool lossless = true;
  // U+65E5 has no byte in the page, so one question mark takes its place and the flag turns false.
  EXPECT_EQ(FromUtf16(u"a\u65E5b", &lossless), "a?b");
  EXPECT_FALSE(lossless);
}

TEST(CodePage, LowerCaseCoversLatinAndCyrillicButLatinFoldLeavesCyrillic) {
  const std::string mixed = A("AbЯЁЇІЎЂ Z");
  EXPECT_EQ(AnsiLowerCase(mixed), A("abяёїіўђ z"));
  // The Latin fold changes just A and Z here.
  EXPECT_EQ(LatinLowerCase(mixed), A("abЯЁЇІЎЂ z"));
  EXPECT_TRUE(SameText(A("Struct_Main.TXT"), "struct_main.txt"));
  EXPECT_TRUE(SameText(A("ТИРОН"), A("тирон")));
  EXPECT_FALSE(SameTextLatin(A("ТИРОН"), A("тирон")));
  EXPECT_TRUE(SameTextLatin(A("Page.HTM"), A("page.htm")));
  EXPECT_FALSE(SameText("abc", "abcd"));
}

}  // namespace
}  // namespace remont
