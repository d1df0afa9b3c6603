/*
 * Tests one bar's geometry and painting, then the diagram that stacks such bars from "name=value"
 * lines. The largest value sets the scale, and each bar turns its own value into pixels when it is
 * refreshed. Numbers depend on the default locale, so tests that change it put the earlier one
 * back. Loading from disk uses a temporary folder as the program folder and recorded prompts in
 * place of message boxes.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>

#include "common/TestFolder.h"
#include "controls/BarDiagram.h"
#include "platform/QtText.h"
#include "support/RecordingPrompts.h"

namespace remont::test {
namespace {

// The right edge as the stripe measures it: one past the last pixel.
int RightEdge(const QRect& r) { return r.right() + 1; }

TEST(DiagramBarTest, GeometryOfAHalfBarInAStripeOf150) {
  DiagramBar bar;
  bar.SetValue(50);
  bar.Recalc(150, 20);
  // The stripe less a margin of 2 on both sides, shared among 100 units: (150 - 4) / 100 = 1.46.
  // The bar's right edge is the value times this, 50 * 1.46 = 73, without adding the left margin.
  EXPECT_DOUBLE_EQ(bar.UnitWidth, 1.46);
  EXPECT_EQ(bar.BarRect.left(), 2);
  EXPECT_EQ(RightEdge(bar.BarRect), 73);
  EXPECT_EQ(bar.BarRect.top(), 2);
  EXPECT_EQ(bar.BarRect.bottom() + 1, 16);
  EXPECT_EQ(bar.TextRect.left(), 7);
  // The number is drawn right-aligned in TextRect: it ends at x 146.
  EXPECT_EQ(RightEdge(bar.TextRect), 146);
  // The separator takes the lowest two of the 20 rows; the bar ends at 16, which leaves two rows
  // between them.
  EXPECT_EQ(bar.SeparatorRect, QRect(0, 18, 150, 2));
  // Halves of a pixel go to the even neighbour.
  bar.MaxValue = 4;
  bar.SetValue(1);
  // (14 - 4) / 4 = 2.5. Rounding up would give 3; the expected 2 equals the left margin, so the
  // bar has no width.
  bar.Recalc(14, 20);  // UnitWidth 2.5: 2.5 -> 2
  EXPECT_EQ(RightEdge(bar.BarRect), 2);
}

TEST(DiagramBarTest, PaintsBackgroundBarAndSeparator) {
  DiagramBar bar;
  bar.resize(150, 20);
  // No caption, so its letters cannot cover the pixels looked at below.
  bar.Caption = "";
  bar.SetValue(50);
  // SetValue alone does not move the bar; Refresh computes the rectangles from the current size,
  // so it comes after resize.
  bar.Refresh();
  QImage shot(bar.size(), QImage::Format_RGB32);
  bar.render(&shot);
  // The three points lie inside the bar, to the right of its edge at 73, and in the separator rows
  // 18 and 19.
  EXPECT_EQ(QColor(shot.pixel(3, 8)), QColor(Qt::red));
  EXPECT_EQ(QColor(shot.pixel(80, 3)), QColor(Qt::gray));
  EXPECT_EQ(QColor(shot.pixel(75, 19)), QColor(192, 192, 192));
  EXPECT_EQ(bar.ValueText, "50");
}

TEST(DiagramBarTest, TheNumberIsWrittenInTheUsersFormat) {
  // Keeps the default locale, which is shared by the whole process, so that the last line can
  // restore it for later tests.
  const QLocale before;
  struct Case {
    QLocale::Language language;
    double value;
    const char* text;
  } cases[] = {
      {QLocale::English, 1.5, "1.5"},       {QLocale::German, 1.5, "1,5"},  {QLocale::German, 12345.25, "12345,25"},
      {QLocale::English, 0.1 + 0.2, "0.3"}, {QLocale::English, 100, "100"},
  };
  // The decimal sign follows the language, but thousands are not grouped: German gives "12345,25"
  // and not "12.345,25". The sum of 0.1 and 0.2 shows as "0.3" without its binary remainder.
  for (const Case& c : cases) {
    QLocale::setDefault(QLocale(c.language));
    EXPECT_EQ(DiagramBar::NumberText(c.value).toStdString(), c.text);
  }
  QLocale::setDefault(QLocale::c());
  EXPECT_DOUBLE_EQ(BarDiagram::ReadValue("2.5"), 2.5);
  // Text that is no number reads as 0 instead of failing.
  EXPECT_DOUBLE_EQ(BarDiagram::ReadValue("x"), 0);
  QLocale::setDefault(before);
}

class DiagramTest : public ::testing::Test {
 protected:
  DiagramTest() {
    // Before is a member and so has already stored the old default when this line replaces it; the
    // destructor sets it back even after a failed test.
    QLocale::setDefault(QLocale::c());
    Diagram.resize(150, 10);
  }
  ~DiagramTest() override { QLocale::setDefault(Before); }
  // Writes each bar as "caption:value@top/right edge". With the stripe 150 wide and a maximum of
  // 10, the value 3 ends at 3 * 14.6 = 43.8, so the first row reads "a:3@0/44".
  std::vector<std::string> Bars() const {
    std::vector<std::string> bars;
    for (const DiagramBar* bar : Diagram.Bars())
      bars.push_back(bar->Caption + ":" + ToAnsi(DiagramBar::NumberText(bar->GetValue())) + "@" +
                     std::to_string(bar->y()) + "/" + std::to_string(RightEdge(bar->BarRect)));
    return bars;
  }

  QLocale Before;
  BarDiagram Diagram;
};

TEST_F(DiagramTest, FillStacksOneBarPerLineAgainstTheLargestValue) {
  struct Case {
    const char* name;
    StringList lines;
    double max;
    std::vector<std::string> bars;  // caption:value@top/right edge of the bar
  } cases[] = {
      {"3, 10, 5: the middle bar fills the width less two margins",
       {"a=3", "b=10", "c=5"},
       10,
       {"a:3@0/44", "b:10@20/146", "c:5@40/73"}},
      {"zero and negative values: no maximum, no bar", {"a=0", "b=-4"}, 0, {"a:0@0/0", "b:-4@20/0"}},
      {"the same name twice: both show the first value", {"x=2", "X=4"}, 2, {"x:2@0/146", "X:2@20/146"}},
      {"a line without \"=\" and a value that is no number",
       {"plain", "v=abc", "w=1"},
       1,
       {"plain:0@0/0", "v:0@20/0", "w:1@40/146"}},
      {"NaN and the infinities the number reader accepts count as no number",
       {"d=nan", "e=inf", "f=-inf", "g=2"},
       2,
       {"d:0@0/0", "e:0@20/0", "f:0@40/0", "g:2@60/146"}},
      {"a value far below the maximum ends its bar within the int range",
       {"a=1e-300", "b=-1e308"},
       1e-300,
       {"a:1e-300@0/146", "b:-1e+308@20/-16777216"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Values are looked up by name, ignoring case, which is why "X=4" shows the 2 of "x=2" and the
    // maximum stays 2. In the last case one unit is about 1.46e302 pixels wide; the edge is held
    // at -16777216, because a double outside the int range cannot be converted.
    Diagram.Fill(c.lines);
    EXPECT_EQ(Diagram.MaxValue, c.max);
    EXPECT_EQ(Bars(), c.bars);
    // The height follows the number of lines at 20 pixels each, whatever height was set before.
    EXPECT_EQ(Diagram.height(), static_cast<int>(c.lines.size()) * 20);
  }
  // A line without "=" has an empty caption.
  Diagram.Fill({"=5"});
  EXPECT_EQ(Diagram.Bars()[0]->Caption, "");
}

TEST_F(DiagramTest, MaximumOnlyRisesAndRowHeightReachesEveryBar) {
  Diagram.Fill({"a=3", "b=10", "c=5"});
  // A maximum below the present 10 is ignored; the 20 after it is accepted and passed to the bars.
  Diagram.SetMax(4);
  EXPECT_EQ(Diagram.MaxValue, 10);
  Diagram.SetMax(20);
  EXPECT_EQ(Diagram.Bars()[1]->MaxValue, 20);
  // The geometry follows at the next refresh only.
  EXPECT_EQ(RightEdge(Diagram.Bars()[1]->BarRect), 146);
  Diagram.Bars()[1]->Refresh();
  // The value 10 on a scale of 20 takes half the width: 10 * 146 / 20 = 73.
  EXPECT_EQ(RightEdge(Diagram.Bars()[1]->BarRect), 73);
  Diagram.SetRowHeight(25);
  Diagram.Fill({"a=1", "b=2", "c=3"});
  EXPECT_EQ(Diagram.height(), 75);
  EXPECT_EQ(Diagram.Bars()[2]->geometry(), QRect(0, 50, 150, 25));
  // Clearing also drops the maximum to 0; otherwise it could only rise and would distort the next,
  // smaller list.
  Diagram.Clear();
  EXPECT_TRUE(Diagram.Bars().empty());
  EXPECT_EQ(Diagram.MaxValue, 0);
}

TEST_F(DiagramTest, LoadFileReadsTheDiskBesideTheProgramAndReportsAMissingFile) {
  TestFolder folder;
  ProgramFolder here(folder);
  RecordingPrompts prompts;
  const std::string file = folder.Write("intervals.txt", "Oil=10\r\nBelt=60\r\n");
  // The full name and the bare name must both lead to the same file beside the program. The edge
  // of "Oil" is 10 * 146 / 60 = 24.3, rounded to 24.
  for (const std::string& name : {file, std::string("intervals.txt")}) {
    Diagram.LoadFile(name, prompts);
    EXPECT_EQ(Bars(), (std::vector<std::string>{"Oil:10@0/24", "Belt:60@20/146"}));
  }
  // A file outside the program folder is missing, however it is named.
  TestFolder outside;
  const std::string secret = outside.Write("secret.txt", "Secret=1\r\n");
  // One name that does not exist and three ways to write the outside file: its full path, and
  // relative paths with either kind of slash.
  const std::string names[] = {folder.Logical() + "none.txt", secret,
                               "..\\" + DiskName(DropSlash(outside.Logical())) + "\\secret.txt",
                               "../" + DiskName(DropSlash(outside.Logical())) + "/secret.txt"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    prompts.Log.clear();
    Diagram.LoadFile(name, prompts);
    ASSERT_EQ(prompts.Log.size(), 1u);
    EXPECT_NE(prompts.Log[0].Text.find(name.substr(name.size() - 7)), std::string::npos);  // its file name
    // A failed load leaves the two earlier bars in place.
    EXPECT_EQ(Diagram.Bars().size(), 2u);
  }
}

// Each bar is a widget: a file of a million lines must not make a million of them.
TEST_F(DiagramTest, AFileOfTooManyLinesShowsTheFirstOnesAndSaysSo) {
  TestFolder folder;
  const ProgramFolder program(folder);  // data files are read beside the program only
  RecordingPrompts prompts;
  std::string data;
  // Five lines more than the limit. Names count from 0, so the last line that gets a bar is
  // kMaxDiagramBars - 1.
  for (std::size_t n = 0; n < kMaxDiagramBars + 5; ++n)
    data += "Line" + std::to_string(n) + "=" + std::to_string(n) + "\r\n";
  Diagram.LoadFile(folder.Write("many.txt", data), prompts);
  ASSERT_EQ(Diagram.Bars().size(), kMaxDiagramBars);
  EXPECT_EQ(Diagram.Bars().back()->Caption, "Line" + std::to_string(kMaxDiagramBars - 1));
  EXPECT_EQ(Diagram.Bars().back()->y(), static_cast<int>(kMaxDiagramBars - 1) * 20);
  ASSERT_EQ(prompts.Log.size(), 1u);
  // The message gives the number of lines in the file, not the number of bars shown.
  EXPECT_NE(prompts.Log[0].Text.find(std::to_string(kMaxDiagramBars + 5)), std::string::npos);
  EXPECT_NE(prompts.Log[0].Text.find("many.txt"), std::string::npos);
}

}  // namespace
}  // namespace remont::test
