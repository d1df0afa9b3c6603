#include <gtest/gtest.h>

#include "pages/PictureStripLayout.h"

namespace remont {
namespace {

using Lines = StringList;

const char* const kRed =
    "<table width=\"52\" height=\"52\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\" "
    "bordercolor=\"#FF0000\"><tr><td>";
const char* const kWhite =
    "<table width=\"52\" height=\"52\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\"  "
    "bordercolor=\"#FFFFFF\"><tr><td>";

TEST(PictureStripTest, EntriesBecomeAbsoluteLowerCaseTargetsWithTheirHints) {
  struct Case {
    std::string line, item, hint;
  } cases[] = {
      {"thumbs\\t1.jpg=pics\\p1.jpg;Engine", "c:\\app\\pics\\p1.jpg=c:\\app\\thumbs\\t1.jpg",
       "c:\\app\\pics\\p1.jpg=Engine"},
      {"T2.JPG=D:\\Big\\P2.JPG;Valve;cover", "d:\\big\\p2.jpg=c:\\app\\t2.jpg", "d:\\big\\p2.jpg=Valve;cover"},
      {"only.jpg", "=c:\\app\\only.jpg", "="},
      {"t3.jpg=p3.jpg", "c:\\app\\p3.jpg=c:\\app\\t3.jpg", "c:\\app\\p3.jpg="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Lines items{c.line};
    Lines hints{"stale"};
    NormalizeStripItems(items, hints, "C:\\App\\");
    EXPECT_EQ(items, Lines{c.item});
    EXPECT_EQ(hints, Lines{c.hint});
  }
  Lines none;
  Lines hints{"kept"};
  NormalizeStripItems(none, hints, "C:\\App\\");
  EXPECT_EQ(hints, Lines{"kept"});
}

PictureStripLayout TwoEntries() {
  PictureStripLayout strip;
  strip.Items = {"c:\\app\\p1.jpg=c:\\app\\t1.jpg", "c:\\app\\p2.jpg=c:\\app\\t2.jpg"};
  strip.PrevImage = "prev.gif";
  strip.PrevFirstImage = "prev_off.gif";
  strip.NextImage = "next.gif";
  strip.NextLastImage = "next_off.gif";
  return strip;
}

TEST(PictureStripTest, AfterLoadingNoEntryIsRedAndThePreviousMarkIsOff) {
  EXPECT_EQ(
      BuildStripLines(TwoEntries()),
      (Lines{"<html>", "<head></head>", "<body Link=FFFFFF leftMargin=0 topMargin=1 rigthMargin=0>",
             "<table border=\"0\"><tr>", "<td><img src=\"prev_off.gif\"></td>", "<td>",
             std::string(kWhite) + "<a href=\"c:\\app\\p1.jpg\"><img src=\"c:\\app\\t1.jpg\"></a></td></tr></table>",
             "</td>", "<td>",
             std::string(kWhite) + "<a href=\"c:\\app\\p2.jpg\"><img src=\"c:\\app\\t2.jpg\"></a></td></tr></table>",
             "</td>", "<td><a href=\"$next\"><img src=\"next.gif\" Active></a></td>", "</tr></table>", "</body>",
             "</html>"}));
}

TEST(PictureStripTest, MarksFramesAndCentring) {
  struct Case {
    const char* name;
    int index;
    bool centered, sameTargets, noNext, noPrevFirst;
    Lines expected;  // lines 3 onward, before the page end
  } cases[] = {
      {"the last entry selected: the next mark is off",
       1,
       false,
       false,
       false,
       false,
       {"<table border=\"0\"><tr>", "<td><a href=\"$prev\"><img src=\"prev.gif\" Active></a></td>", "<td>",
        std::string(kWhite) + "<a href=\"c:\\app\\p1.jpg\"><img src=\"c:\\app\\t1.jpg\"></a></td></tr></table>",
        "</td>", "<td>", std::string(kRed) + "<img src=\"c:\\app\\t2.jpg\"></td></tr></table>", "</td>",
        "<td><img src=\"next_off.gif\"></td>", "</tr></table>"}},
      {"two entries of one target are both red; no next mark; centred",
       1,
       true,
       true,
       true,
       true,
       {"<center>", "<table border=\"0\"><tr>", "<td><a href=\"$prev\"><img src=\"prev.gif\" Active></a></td>", "<td>",
        std::string(kRed) + "<img src=\"c:\\app\\t1.jpg\"></td></tr></table>", "</td>", "<td>",
        std::string(kRed) + "<img src=\"c:\\app\\t2.jpg\"></td></tr></table>", "</td>", "</tr></table>", "</center>"}},
      {"the first entry without an off picture keeps the previous link",
       0,
       false,
       false,
       false,
       true,
       {"<table border=\"0\"><tr>", "<td><a href=\"$prev\"><img src=\"prev.gif\" Active></a></td>", "<td>",
        std::string(kRed) + "<img src=\"c:\\app\\t1.jpg\"></td></tr></table>", "</td>", "<td>",
        std::string(kWhite) + "<a href=\"c:\\app\\p2.jpg\"><img src=\"c:\\app\\t2.jpg\"></a></td></tr></table>",
        "</td>", "<td><a href=\"$next\"><img src=\"next.gif\" Active></a></td>", "</tr></table>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureStripLayout strip = TwoEntries();
    if (c.sameTargets) strip.Items[1] = "c:\\app\\p1.jpg=c:\\app\\t2.jpg";
    if (c.noNext) strip.NextImage.clear();
    if (c.noPrevFirst) strip.PrevFirstImage.clear();
    strip.Centered = c.centered;
    strip.CurrentIndex = c.index;
    strip.CurrentName = StripTarget(strip.Items[static_cast<std::size_t>(c.index)]);
    const Lines lines = BuildStripLines(strip);
    EXPECT_EQ(Lines(lines.begin() + 3, lines.end() - 2), c.expected);
  }
  // An entry without a target is its picture alone.
  PictureStripLayout plain;
  plain.Items = {"=c:\\app\\t.jpg"};
  EXPECT_EQ(BuildStripLines(plain)[5], "<img src=\"c:\\app\\t.jpg\">");
  EXPECT_TRUE(BuildStripLines(PictureStripLayout{}).empty());
}

}  // namespace
}  // namespace remont
