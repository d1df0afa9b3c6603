// Containers: parent panels sized in percent, centred panels, panels and splitters that
// hide and come back where they were, the splitter resizing its neighbour, the scroll box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "controls/ControlPlacement.h"
#include "controls/Panel.h"
#include "controls/ProportionalPanel.h"
#include "controls/ScrollArea.h"
#include "controls/Splitter.h"
#include "support/Errors.h"

namespace remont {
namespace {

// Panels under test are locals of each test body, so they are destroyed and leave Parent before
// the fixture destroys Parent itself. The tests call ApplyPercent or Center themselves after
// resizing Parent.
class ContainerTest : public ::testing::Test {
 protected:
  void SetUp() override { Parent.resize(800, 600); }
  QWidget Parent;
};

// The client size is divided by 100 in whole numbers before it is multiplied: 799 / 100 * 50 is 7
// * 50 = 350, where multiplying first would give 399. A number without a percent sign is taken as
// pixels. Text after the sign is ignored, so "25%px" gives 250 of 1000 and 150 of 600.
TEST_F(ContainerTest, PercentSizesDivideTheClientSizeBy100First) {
  const struct {
    int ClientWidth;
    const char* Text;
    int Width;
    int Height;  // of a client 600 high
  } cases[] = {{799, "50%", 350, 300},
               {399, "50%", 150, 300},
               {1000, "30%", 300, 180},
               {1000, "120", 120, 120},
               {1000, "25%px", 250, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    Parent.resize(c.ClientWidth, 600);
    ProportionalPanel panel(&Parent);
    panel.SetWidthText(c.Text);
    panel.SetHeightText(c.Text);
    EXPECT_EQ(panel.size(), QSize(c.Width, c.Height));
  }
}

// A pixel text has to reset WidthPercent to 0; if the old 50 stayed, the later ApplyPercent would
// turn 120 into 200 at a client width of 400.
TEST_F(ContainerTest, APixelSizeEndsThePercentage) {
  ProportionalPanel panel(&Parent);
  panel.SetWidthText("50%");
  EXPECT_EQ(panel.WidthPercent, 50);
  panel.SetWidthText("120");
  EXPECT_EQ(panel.WidthPercent, 0);
  Parent.resize(400, 600);
  panel.ApplyPercent();
  EXPECT_EQ(panel.width(), 120);
}

// The text must be parsed completely before a field changes, since the throw has to leave both the
// percentage and the width from the last good text: 800 / 100 * 20 = 160.
TEST_F(ContainerTest, ABadPercentageThrowsAndKeepsTheSize) {
  ProportionalPanel panel(&Parent);
  panel.SetWidthText("20%");
  for (const char* text : {"x%", "%", "12a"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(panel.SetWidthText(text), ConversionError);
    EXPECT_EQ(panel.width(), 160);
    EXPECT_EQ(panel.WidthPercent, 20);
  }
}

// With a client size of 0 the percentages are remembered but not applied, so the panel keeps the
// 100 by 50 it was built with rather than shrinking to nothing. The next ApplyPercent uses them:
// 500 / 100 * 50 = 250 and 300 / 100 * 10 = 30.
TEST_F(ContainerTest, AParentWithoutClientSizeLeavesTheSizeUntilTheNextApply) {
  Parent.resize(0, 0);
  ProportionalPanel panel(&Parent);
  EXPECT_EQ(panel.size(), QSize(100, 50));
  panel.SetWidthText("50%");
  panel.SetHeightText("10%");
  EXPECT_EQ(panel.size(), QSize(100, 50));
  Parent.resize(500, 300);
  panel.ApplyPercent();
  EXPECT_EQ(panel.size(), QSize(250, 30));
}

TEST_F(ContainerTest, ACentredPercentPanelStaysCentredAfterResizes) {
  ProportionalPanel panel(&Parent);
  panel.SetWidthText("50%");
  panel.SetCenterHorz(true);
  EXPECT_EQ(panel.geometry().left(), 200);
  for (int width : {600, 1000, 801}) {
    SCOPED_TRACE(width);
    Parent.resize(width, 600);
    // What the window does after every resize.
    panel.Center();
    // The position has to be worked out from the new width, not only from the one Center may have
    // found. At a client width of 600 the panel becomes 300 wide and belongs at 150; the earlier
    // width of 400 would put it at 100.
    panel.ApplyPercent();
    EXPECT_EQ(panel.width(), width / 100 * 50);
    EXPECT_EQ(panel.x(), (width - panel.width()) / 2);
  }
}

// TakePercentFromSize has to run while Parent still has the size the panel was measured against:
// 400 of 1000 gives 40, which then makes 500 / 100 * 40 = 200. Run after the resize, it would take
// the percentage from the wrong width.
TEST_F(ContainerTest, PercentagesAreTakenAgainFromTheSizeBeforeAResize) {
  Parent.resize(1000, 600);
  ProportionalPanel panel(&Parent);
  panel.SetWidthText("30%");
  ASSERT_EQ(panel.width(), 300);
  SetWidth(&panel, 400);  // moved by a splitter
  panel.TakePercentFromSize();
  EXPECT_EQ(panel.WidthPercent, 40);
  Parent.resize(500, 600);
  panel.ApplyPercent();
  EXPECT_EQ(panel.width(), 200);

  // 80 / 100 is 0 in whole numbers, which leaves nothing to divide the width of 70 by, so the last
  // percentage stays.
  Parent.resize(80, 600);  // too narrow to give a percentage
  SetWidth(&panel, 70);
  panel.TakePercentFromSize();
  EXPECT_EQ(panel.WidthPercent, 40);
}

// Switching an axis on centres at once and leaves the other coordinate alone, hence the 9 in the
// first check. Odd remainders are rounded down: (301 - 100) / 2 = 100 and (101 - 50) / 2 = 25.
TEST_F(ContainerTest, PanelsCentreOnTheAxesAskedFor) {
  Parent.resize(300, 200);
  Panel panel(&Parent);
  panel.setGeometry(7, 9, 100, 50);
  panel.SetCenterHorz(true);
  EXPECT_EQ(panel.pos(), QPoint(100, 9));
  panel.SetCenterVert(true);
  EXPECT_EQ(panel.pos(), QPoint(100, 75));
  Parent.resize(301, 101);
  panel.Center();
  EXPECT_EQ(panel.pos(), QPoint(100, 25));
  EXPECT_TRUE(panel.CenterHorz());
  panel.SetCenterHorz(false);
  EXPECT_FALSE(panel.CenterHorz());
  EXPECT_TRUE(panel.CenterVert());
}

// ShowOrHide is a toggle: hiding stores the position in SavedLeft and SavedTop, and showing
// restores it, overriding a move made in between. The test asks isHidden because Parent is not
// shown, so isVisible would be false in both states.
TEST_F(ContainerTest, AHiddenPanelComesBackWhereItWas) {
  Panel panel(&Parent);
  panel.setGeometry(10, 20, 100, 50);
  panel.ShowOrHide();  // as "visible_ex" does while loading
  EXPECT_TRUE(panel.isHidden());
  EXPECT_EQ(panel.SavedLeft, 10);
  EXPECT_EQ(panel.SavedTop, 20);
  panel.move(300, 300);
  panel.ShowOrHide();
  EXPECT_FALSE(panel.isHidden());
  EXPECT_EQ(panel.pos(), QPoint(10, 20));
}

TEST_F(ContainerTest, APanelDoubleClickIsReported) {
  Panel panel(&Parent);
  int clicks = 0;
  QObject::connect(&panel, &Panel::DoubleClicked, [&] { ++clicks; });
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(&panel, &dbl);
  EXPECT_EQ(clicks, 1);
}

// A left panel, a splitter and a client panel, as a screen with a tree and a page has them.
class SplitterTest : public ::testing::Test {
 protected:
  // Left and Bar are aligned to the same side, so Bar is first moved to 100, the right edge of
  // Left, to stand after it. Client is aligned last and takes what remains.
  void SetUp() override {
    Parent.resize(400, 300);
    Left.resize(100, 10);
    SetAlign(&Left, ControlAlign::Left);
    Bar.move(100, 0);
    SetAlign(&Bar, ControlAlign::Left);
    SetAlign(&Client, ControlAlign::Client);
  }
  // One press, move and release on the splitter, dx pixels sideways.
  void Drag(Splitter& splitter, QPoint delta) {
    // The start is kept in screen coordinates because the splitter itself moves during the drag.
    // Send works out the local position anew for each event, so the distance stays delta wherever
    // the splitter is by then.
    const QPoint start = splitter.mapToGlobal(QPoint(1, 1));
    Send(splitter, QEvent::MouseButtonPress, start, Qt::LeftButton);
    Send(splitter, QEvent::MouseMove, start + delta, Qt::LeftButton);
    Send(splitter, QEvent::MouseButtonRelease, start + delta, Qt::NoButton);
  }
  // The last argument is the set of buttons held after the event, which is why a release passes
  // NoButton while a press and a move pass LeftButton.
  static void Send(QWidget& w, QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
    QMouseEvent e(type, w.mapFromGlobal(QPointF(global)), QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
  }

  // Parent must be declared before its children. Members are destroyed in reverse order, so the
  // children detach themselves first; otherwise Parent would delete widgets that are members and
  // not on the heap.
  QWidget Parent;
  Panel Left{&Parent};
  Splitter Bar{&Parent};
  Panel Client{&Parent};
};

TEST_F(SplitterTest, SitsBetweenItsNeighbours) {
  EXPECT_EQ(Left.geometry(), QRect(0, 0, 100, 300));
  EXPECT_EQ(Bar.geometry(), QRect(100, 0, 3, 300));
  EXPECT_EQ(Client.geometry(), QRect(103, 0, 297, 300));
  EXPECT_EQ(Bar.FindControl(), &Left);
}

// At least 30 pixels are left on either side of the splitter. Dragging by -200 asks for a width of
// -100 and stops at 30; dragging by 1000 stops at 400 - 30 - 3 = 367, the 3 being the splitter's
// own width.
TEST_F(SplitterTest, DraggingResizesTheNeighbourWithinItsLimits) {
  const struct {
    int Dx;
    int Expected;
  } cases[] = {{50, 150}, {-200, 30}, {1000, 400 - 30 - 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Dx);
    // Each row starts from 100 again, since the drag before it has left another width.
    SetWidth(&Left, 100);
    Drag(Bar, QPoint(c.Dx, 0));
    EXPECT_EQ(Left.width(), c.Expected);
    EXPECT_EQ(Bar.x(), c.Expected);
    EXPECT_EQ(Client.x(), c.Expected + 3);
  }
}

// For a right-aligned splitter the sign is turned round: moving 40 to the left widens the
// neighbour from 80 to 120. Its left edge is then 400 - 120 = 280, and the splitter ends 3 pixels
// before that, at 277.
TEST_F(SplitterTest, ARightSplitterGrowsItsNeighbourLeftwards) {
  Panel right(&Parent);
  right.resize(80, 10);
  SetAlign(&right, ControlAlign::Right);
  Splitter splitter(&Parent);
  splitter.move(300, 0);
  SetAlign(&splitter, ControlAlign::Right);
  ASSERT_EQ(splitter.FindControl(), &right);
  Drag(splitter, QPoint(-40, 0));
  EXPECT_EQ(right.geometry(), QRect(280, 0, 120, 300));
  EXPECT_EQ(splitter.x(), 277);
}

TEST_F(SplitterTest, HidingGivesTheRoomAwayAndShowingTakesItsPlaceBack) {
  Bar.ShowOrHide();
  EXPECT_TRUE(Bar.isHidden());
  EXPECT_EQ(Client.geometry(), QRect(100, 0, 300, 300));
  Bar.ShowOrHide();
  EXPECT_EQ(Bar.geometry(), QRect(100, 0, 3, 300));
  EXPECT_EQ(Client.geometry(), QRect(103, 0, 297, 300));

  // With Left hidden, Bar slides to 0, the same place Left comes back to. Left still has to be
  // laid out before Bar, or the two would change places.
  Left.ShowOrHide();
  EXPECT_EQ(Bar.x(), 0);
  Left.ShowOrHide();
  EXPECT_EQ(Left.geometry(), QRect(0, 0, 100, 300));
  EXPECT_EQ(Bar.x(), 100);
}

TEST(ScrollAreaTest, TheClientCoversTheViewAndEveryChild) {
  ScrollArea box(nullptr);
  box.resize(200, 100);
  box.show();
  // The view is measured before the far panel exists, because scroll bars may take room from it
  // later. The last check reads the viewport again for the same reason.
  const QSize view = box.viewport()->size();
  EXPECT_EQ(box.Client()->size(), view);
  // The client has to reach the right and bottom edges of the child: 500 + 50 and 400 + 20. It
  // must also shrink as soon as the child is deleted, as no events are processed before the check.
  auto* far = new Panel(box.Client());
  far->setGeometry(500, 400, 50, 20);
  far->show();
  EXPECT_EQ(box.Client()->size(), QSize(550, 420));
  delete far;
  EXPECT_EQ(box.Client()->size(), box.viewport()->size());
}

// The innermost of a chain of panels, counting how often it is laid out.
class CountingPanel : public Panel, public CustomLayout {
 public:
  using Panel::Panel;
  void LayoutChildren() override { ++Layouts; }
  int Layouts = 0;
};

// Each layout of a panel must not lay out again everything below it: a chain of panels
// aligned to their parents' client areas would cost the cube of its depth.
TEST(Placement, NestedClientPanelsAreLaidOutOncePerChange) {
  constexpr int kDepth = 60;
  QWidget window;
  window.resize(400, 300);
  QWidget* parent = &window;
  for (int i = 0; i < kDepth; ++i) {
    auto* panel = new Panel(parent);
    SetAlign(panel, ControlAlign::Client);
    parent = panel;
  }
  auto* innermost = new CountingPanel(parent);
  SetAlign(innermost, ControlAlign::Client);
  innermost->Layouts = 0;
  window.show();
  EXPECT_LE(innermost->Layouts, 2);
  EXPECT_EQ(innermost->geometry(), QRect(0, 0, 400, 300));
  innermost->Layouts = 0;
  SetBounds(&window, QRect(window.pos(), QSize(500, 350)));
  EXPECT_LE(innermost->Layouts, 2);
  EXPECT_EQ(innermost->geometry(), QRect(0, 0, 500, 350));
  innermost->Layouts = 0;
  window.hide();
  SetBounds(&window, QRect(window.pos(), QSize(300, 200)));
  window.show();
  EXPECT_LE(innermost->Layouts, 2);
  EXPECT_EQ(innermost->geometry(), QRect(0, 0, 300, 200));
}

}  // namespace
}  // namespace remont
