// The picture strip as a structure file makes it: its page, its marks and the actions it
// raises on the screen, driven by link clicks, key presses and the window's buttons.
#include <QAbstractButton>
#include <QImage>
#include <QTest>

#include "controls/Button.h"
#include "controls/ToolButton.h"
#include "interpreter/ScreenFixture.h"
#include "views/ImageView.h"
#include "views/PageView.h"
#include "views/PictureStrip.h"

namespace remont {
namespace {

using Strings = std::vector<std::string>;

class PictureStripTypeTest : public test::ScreenFixture {
 protected:
  // Three entries (the first target twice when repeat is set), with marks and buttons.
  std::unique_ptr<ScreenInterpreter> LoadStrip(bool repeat = false) {
    Cursors.RegisterProgramCursors();
    std::string entries;
    for (int i = 1; i <= 3; ++i) {
      const std::string n = std::to_string(repeat && i == 3 ? 1 : i);
      entries += Picture("T" + std::to_string(i) + ".png") + "=" + Picture("P" + n + ".png");
      entries += ";Part " + n + "\n";
    }
    Archive({{"screen.txt",
              "[f]\ntype=form\n[big]\ntype=image\n[next]\ntype=button\naction=img_visible*big*0\n"
              "[prev]\ntype=sp_button\n"
              "[s]\ntype=list_img\nleft=0\ntop=0\nwidth=400\nheight=80\naction=img_load*big\n"
              "prev_gif=prev.gif*prevfirst.gif\nnext_gif=next.gif*nextlast.gif\nload=strip.txt\n"
              "next_button=next\nprev_button=prev\ncenter=1\nscroll=0\ncolor=$DDEEFF\n"},
             {"strip.txt", entries}});
    auto s = Screen("screen.txt");
    s->LoadStructure();
    Window.show();
    return s;
  }
  std::string Picture(const std::string& name) {
    QImage(8, 8, QImage::Format_RGB32).save(QString::fromStdString(Folder.Native() + "/" + name));
    return Folder.Logical() + name;
  }
  std::string Target(int n) { return AnsiLowerCase(Folder.Logical() + "p" + std::to_string(n) + ".png"); }
  // The entries the page frames in red, counted from 0.
  static std::vector<int> RedEntries(const PictureStrip& strip) {
    std::vector<int> red;
    int entry = 0;
    for (const std::string& line : BuildStripLines(strip.Strip)) {
      if (line.rfind("<table width=\"52\"", 0) != 0) continue;
      if (line.find("#FF0000") != std::string::npos) red.push_back(entry);
      ++entry;
    }
    return red;
  }
};

TEST_F(PictureStripTypeTest, KeysShapeTheStripAndItsFirstPage) {
  auto s = LoadStrip();
  EXPECT_EQ(Errors(), Strings{});
  auto* strip = s->Lookups().Get<PictureStrip>("s");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->Strip.Items.size(), 3u);
  EXPECT_EQ(strip->Strip.Items[0], Target(1) + "=" + AnsiLowerCase(Folder.Logical() + "t1.png"));
  EXPECT_EQ(strip->ActionPrefix, "img_load*big");
  EXPECT_EQ(strip->Strip.NextLastImage, "nextlast.gif");
  // Nothing selected yet: no red frame, and the first-entry picture stands for "previous".
  EXPECT_EQ(strip->CurrentName(), "");
  EXPECT_EQ(RedEntries(*strip), std::vector<int>{});
  const QString page = strip->View().toHtml();
  EXPECT_TRUE(page.contains("prevfirst.gif"));
  EXPECT_FALSE(page.contains("nextlast.gif"));
  // The buttons are the strip's now: at the first entry only "next" can be used.
  EXPECT_FALSE(s->Lookups().Get<ToolButton>("prev")->isEnabled());
  EXPECT_TRUE(s->Lookups().Get<Button>("next")->isEnabled());
  EXPECT_FALSE(strip->View().PicturesInWindow);
  EXPECT_TRUE(strip->View().NoSelect());
  EXPECT_FALSE(strip->View().ShowVertBar());
  EXPECT_FALSE(strip->View().ShowHorzBar());
  EXPECT_TRUE(strip->Strip.Centered);
  EXPECT_EQ(strip->View().palette().color(QPalette::Base), QColor(0xFF, 0xEE, 0xDD));
}

// Each step is done to the real control; the screen then shows the entry's picture.
TEST_F(PictureStripTypeTest, EveryWayOfChoosingRaisesTheEntrysAction) {
  auto s = LoadStrip();
  auto* strip = s->Lookups().Get<PictureStrip>("s");
  auto* next = qobject_cast<QAbstractButton*>(s->Lookups().GetControl("next"));
  auto* prev = qobject_cast<QAbstractButton*>(s->Lookups().GetControl("prev"));
  auto* big = s->Lookups().Get<ImageView>("big");
  ASSERT_TRUE(strip && next && prev && big);
  auto link = [&](const std::string& target) {
    bool handled = false;
    strip->View().LinkClick(target, handled);
  };
  // As the mouse clicks it: the link comes back with its drive letter upper case.
  auto click = [&](int n) {
    QWidget* area = strip->View().viewport();
    for (int y = 2; y < area->height(); y += 4)
      for (int x = 2; x < area->width(); x += 4)
        if (strip->View().anchorAt({x, y}).endsWith(QString::fromStdString("p" + std::to_string(n) + ".png"))) {
          QTest::mouseClick(area, Qt::LeftButton, {}, {x, y});
          return;
        }
    ADD_FAILURE() << "no thumbnail " << n;
  };
  struct Step {
    const char* Name;
    std::function<void()> Do;
    int Index;
    bool PrevOn;
    bool NextOn;
  };
  const std::vector<Step> steps = {
      {"thumbnail clicked", [&] { click(2); }, 1, true, true},
      {"thumbnail", [&] { link(Target(3)); }, 2, true, false},
      {"left key", [&] { QTest::keyClick(&strip->View(), Qt::Key_Left); }, 1, true, true},
      {"prev button", [&] { QTest::mouseClick(prev, Qt::LeftButton); }, 0, false, true},
      {"prev mark at the first", [&] { link("$prev"); }, 0, false, true},
      {"next button", [&] { QTest::mouseClick(next, Qt::LeftButton); }, 1, true, true},
      {"right key", [&] { QTest::keyClick(&strip->View(), Qt::Key_Right); }, 2, true, false},
      {"next mark at the last", [&] { link("$next"); }, 2, true, false},
      {"prev mark", [&] { link("$prev"); }, 1, true, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Name);
    step.Do();
    EXPECT_EQ(strip->CurrentIndex(), step.Index);
    EXPECT_EQ(strip->CurrentName(), Target(step.Index + 1));
    EXPECT_EQ(RedEntries(*strip), std::vector<int>{step.Index});
    EXPECT_EQ(prev->isEnabled(), step.PrevOn);
    EXPECT_EQ(next->isEnabled(), step.NextOn);
    // The prefix, a star and the target went through the dispatcher.
    EXPECT_EQ(big->PictureName(), Target(step.Index + 1));
    // The button the strip took no longer runs its own action, which would hide it.
    EXPECT_TRUE(big->isVisible());
  }
  EXPECT_EQ(Errors(), Strings{});
}

TEST_F(PictureStripTypeTest, RepeatedTargetsHoversAndUnknownTargets) {
  auto s = LoadStrip(true);
  auto* strip = s->Lookups().Get<PictureStrip>("s");
  ASSERT_NE(strip, nullptr);
  // Both entries of the target are red; the later one is current.
  strip->SelectName(Target(1));
  EXPECT_EQ(strip->CurrentIndex(), 2);
  EXPECT_EQ(RedEntries(*strip), (std::vector<int>{0, 2}));
  // A target no entry has leaves the selection, but still raises its action.
  bool handled = false;
  strip->View().LinkClick(AnsiLowerCase(Folder.Logical() + "p9.png"), handled);
  EXPECT_EQ(strip->CurrentIndex(), 2);
  EXPECT_EQ(s->Lookups().Get<ImageView>("big")->PictureName(), AnsiLowerCase(Folder.Logical() + "p9.png"));
  // Over a link the zoom cursor and the entry's hint; off it, neither.
  strip->StripHover(Target(2));
  EXPECT_EQ(strip->View().toolTip().toStdString(), "Part 2");
  const QCursor shown = strip->View().viewport()->cursor();
  EXPECT_EQ(shown.pixmap().cacheKey(), Cursors.Cursor(141).pixmap().cacheKey());
  strip->StripHover("");
  EXPECT_EQ(strip->View().toolTip(), QString());
  EXPECT_NE(strip->View().viewport()->cursor().shape(), Qt::BitmapCursor);
}

}  // namespace
}  // namespace remont
