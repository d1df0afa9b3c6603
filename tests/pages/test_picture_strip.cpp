/*
 * Checks the page of small pictures from which a larger one is chosen. NormalizeStripItems turns
 * the loaded lines into "target=picture" entries and a matching list of hints. BuildStripLines
 * then writes the entries with frames, links and the marks for previous and next. CurrentIndex
 * decides the marks and the stretch of entries shown, while CurrentName decides which frames are
 * red, so the tests set both from the same entry.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "pages/PictureStripLayout.h"

namespace remont {
namespace {

using Lines = StringList;

// Both texts leave their cell open; the picture and the closing tags follow on the same line of
// the page.
const char* const kRed =
    "<table width=\"52\" height=\"52\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\" "
    "bordercolor=\"#FF0000\"><tr><td>";
// The two blanks before bordercolor are part of the expected text, which is compared exactly.
const char* const kWhite =
    "<table width=\"52\" height=\"52\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\"  "
    "bordercolor=\"#FFFFFF\"><tr><td>";

TEST(PictureStripTest, EntriesBecomeAbsoluteLowerCaseTargetsWithTheirHints) {
  // The line has the picture first, then the target and the hint; the result puts the target
  // first. Relative paths get the program folder, full paths keep their own, and both become lower
  // case. The hint starts after the first ";" and keeps its case and any later ";", as in
  // "Valve;cover". A line without "=" gives an empty target.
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
  // An empty list returns before the hints are touched; with entries, the old hints are replaced,
  // as "stale" is above.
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
  // Frames are chosen by comparing targets, so two entries with one target are both red although
  // one index is selected. An empty NextImage removes the next mark even when the picture for the
  // last entry is set. An empty PrevFirstImage leaves the previous link active on the first entry.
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
    // The first three lines open the page and the last two close it; they are the same in each
    // case and are left out.
    EXPECT_EQ(Lines(lines.begin() + 3, lines.end() - 2), c.expected);
  }
  // An entry without a target is its picture alone.
  PictureStripLayout plain;
  plain.Items = {"=c:\\app\\t.jpg"};
  EXPECT_EQ(BuildStripLines(plain)[5], "<img src=\"c:\\app\\t.jpg\">");
  EXPECT_TRUE(BuildStripLines(PictureStripLayout{}).empty());
}

// A page of every entry lays out as many pictures and framed tables as there are
// entries; the page holds the stretch of entries around the selection instead.
TEST(PictureStripTest, ThePageHoldsTheStretchOfTheSelectedEntry) {
  PictureStripLayout strip;
  for (int i = 0; i < 2 * kStripStretch + 10; ++i)
    strip.Items.push_back("e" + std::to_string(i) + "=t" + std::to_string(i) + ".png");
  auto entries = [](const Lines& lines) {
    // An entry's cell start stands alone on its line, while a mark's cell has its picture on the
    // same line, so only entries are counted.
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l == "<td>"; });
  };
  struct Case {
    int current;
    int first;
  } cases[] = {
      {0, 0}, {kStripStretch - 1, 0}, {kStripStretch, kStripStretch}, {2 * kStripStretch + 9, 2 * kStripStretch}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    strip.CurrentIndex = c.current;
    strip.CurrentName = StripTarget(strip.Items[static_cast<std::size_t>(c.current)]);
    const Lines lines = BuildStripLines(strip);
    EXPECT_EQ(StretchStart(strip), c.first);
    EXPECT_EQ(entries(lines), std::min(kStripStretch, static_cast<int>(strip.Items.size()) - c.first));
    const std::string first = "<a href=\"e" + std::to_string(c.first) + "\">";
    // The selected entry has no link, so the first entry's link is looked for only when another
    // one is selected.
    EXPECT_TRUE(c.first == c.current || std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                  return l.find(first) != std::string::npos;
                }));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with(kRed); }));
  }
}

}  // namespace
}  // namespace remont
