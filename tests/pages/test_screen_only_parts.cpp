/*
 * Checks that elements of the class noprint are cut from a page before it is printed.
 * WithoutScreenOnlyParts does the cutting, HasScreenOnlyParts tells whether it would change
 * anything, and MentionsScreenOnlyClass only looks for the name in the text.
 */
#include <gtest/gtest.h>

#include "pages/ScreenOnlyParts.h"

namespace remont {
namespace {

TEST(ScreenOnlyParts, CutsTheMarkedElementsWithTheirContent) {
  struct Case {
    const char* Name;
    const char* Html;
    const char* Printed;
  } cases[] = {
      {"nothing marked", "<p class=\"nav\">a</p><p>b</p>", "<p class=\"nav\">a</p><p>b</p>"},
      {"one of several classes, any case, any quotes",
       "<p>a<span class='hint NoPrint'>b</span></p><P CLASS=noprint>c</P>d", "<p>a</p>d"},
      {"the same element nested inside", "<div class=noprint><div>x</div>y</div>z", "z"},
      {"void and self-closed elements lose their tag", "a<hr class=noprint>b<img class=noprint src=x />c", "abc"},
      {"no end tag: only the tag goes", "a<p class=noprint>b", "ab"},
      {"a > inside a quoted value", "<p class=noprint title=\"a>b\">x</p>y", "y"},
      {"a word that only begins so", "<p class=noprinting>x</p>", "<p class=noprinting>x</p>"},
      {"the class of another attribute", "<p title=noprint>x</p>", "<p title=noprint>x</p>"},
      {"comments and scripts are not read", "<!-- <p class=noprint> --><script>'<p class=noprint>'</script>x",
       "<!-- <p class=noprint> --><script>'<p class=noprint>'</script>x"},
      {"an end tag inside a comment does not close", "<p class=noprint>a<!-- </p> -->b</p>c", "c"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithoutScreenOnlyParts(c.Html), c.Printed) << c.Name;
    EXPECT_EQ(HasScreenOnlyParts(c.Html), std::string(c.Html) != c.Printed) << c.Name;
  }
}

TEST(ScreenOnlyParts, ManyUnclosedMarkedElementsCostOnePass) {
  // No element here has an end tag, so a search to the end of the page for each one would take
  // time that grows with the square of their number.
  std::string html;
  for (int i = 0; i < 100000; ++i) html += "<p class=noprint>x";
  std::string printed;
  for (int i = 0; i < 100000; ++i) printed += "x";
  EXPECT_EQ(WithoutScreenOnlyParts(html), printed);
}

TEST(ScreenOnlyParts, TheQuickTestFindsTheNameInAnyCase) {
  EXPECT_TRUE(MentionsScreenOnlyClass("<p class=NoPrInT>"));
  // The name alone is enough, even outside a tag, so a match does not prove that an element is
  // marked.
  EXPECT_TRUE(MentionsScreenOnlyClass("noprint"));
  EXPECT_FALSE(MentionsScreenOnlyClass("<p class=noprin>t"));
  EXPECT_FALSE(MentionsScreenOnlyClass(""));
}

}  // namespace
}  // namespace remont
