/*
 * Checks the reading of a page's head and the splitting of file names. ScanPageHead collects the
 * first base address and the linked style sheets in page order, and stops at the body. The
 * PageNames functions cut a folder, an extension or a fragment out of a name by its text alone.
 */
#include <gtest/gtest.h>

#include "pages/PageHead.h"
#include "pages/PageNames.h"

namespace remont {
namespace {

TEST(PageHead, FindsTheBaseAndTheLinkedStyleSheetsBeforeTheBody) {
  struct Case {
    const char* name;
    const char* html;
    const char* base;
    StringList sheets;
  } cases[] = {
      {"rel in any case, quotes of both kinds, entities decoded",
       "<html><head><LINK REL=StyleSheet href='a.css'><link rel=\"stylesheet\" href=\"css\\b&amp;c.css\">"
       "<base href=\"C:\\man\\pages\\\"></head><body>",
       "C:\\man\\pages\\",
       {"a.css", "css\\b&c.css"}},
      {"other rels, a link without href and a commented link are passed over",
       "<link rel=icon href=i.ico><link rel=stylesheet><!-- <link rel=stylesheet href=x.css> -->"
       "<link href=\"y.css\" rel=\"stylesheet\"/>",
       "",
       {"y.css"}},
      {"nothing after the body is read",
       "<head></head><body><link rel=stylesheet href=late.css><base href=x\\>",
       "",
       {}},
      {"the first base counts; names that only begin like the tags are no tags",
       "<base href=first\\><base href=second\\><linker rel=stylesheet href=no.css><based href=no>",
       "first\\",
       {}},
      {"a page that ends inside a tag or a comment", "<link rel=stylesheet href=\"open.css", "", {"open.css"}},
      {"an unclosed comment hides the rest", "<!-- <link rel=stylesheet href=a.css>", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PageHead head = ScanPageHead(c.html);
    EXPECT_EQ(head.BaseHref, c.base);
    EXPECT_EQ(head.StyleSheets, c.sheets);
  }
}

TEST(PageNames, FolderExtensionAndFragment) {
  EXPECT_EQ(FileFolder("C:\\man\\pages\\a.htm"), "C:\\man\\pages\\");
  EXPECT_EQ(FileFolder("C:a.htm"), "C:");
  EXPECT_EQ(FileFolder("a.htm"), "");
  // A dot in a folder name is not an extension.
  EXPECT_EQ(FileExtension("pics\\a.b\\pic.JPG"), ".JPG");
  EXPECT_EQ(FileExtension("pics.d\\readme"), "");
  EXPECT_EQ(FileExtension("a."), ".");
  const NameAndFragment link = SplitFragment("b.htm#s2#x");
  EXPECT_EQ(link.Name, "b.htm");
  EXPECT_EQ(link.Fragment, "s2#x");
  EXPECT_TRUE(link.HasFragment);
  EXPECT_EQ(WithFragment(link), "b.htm#s2#x");
  EXPECT_FALSE(SplitFragment("b.htm").HasFragment);
  // HasFragment tells "b.htm#" from "b.htm": both have an empty fragment, and only the flag lets
  // WithFragment put the "#" back.
  EXPECT_EQ(WithFragment(SplitFragment("b.htm#")), "b.htm#");
}

}  // namespace
}  // namespace remont
