/*
 * Drives a top-level window with its own frame through keys, mouse events and system commands, and
 * compares what its callbacks and its frame then report. Hot keys and the help button both end in
 * one action callback, which the fixture collects in a list. The frame, reached through Skin,
 * holds the border icons, the window state, the mouse tracking and the show animation, and its
 * caption tells where each button lies. Keys are sent to the native window, so a test has to show
 * the form before it presses one. Shortcut texts and the list of loaded themes are tested without
 * that window.
 */
#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QListWidget>
#include <QTest>
#include <QWhatsThis>
#include <QWindow>
#include <map>

#include "common/PixelContrast.h"
#include "common/TestFolder.h"
#include "controls/LoadedThemes.h"
#include "controls/PageStack.h"
#include "controls/ShortCut.h"
#include "controls/SkinnedWindow.h"
#include "controls/WindowCaption.h"
#include "controls/WindowFrame.h"
#include "platform/QtColor.h"

namespace remont {
namespace {

// A code is the modifier bits combined with one key, and letters are stored as capitals whatever
// the text has. One unknown or absent key makes the whole code 0: "Ctrl+" does not yield the bare
// modifier.
TEST(ShortCut, TextsReadAsThePlatformWritesThem) {
  struct Case {
    const char* Text;
    ShortCutCode Code;
  };
  const Case cases[] = {
      {"Ctrl+F", ShortCutCode(kShortCutCtrl | 'F')},
      {"ctrl+alt+q", ShortCutCode(kShortCutCtrl | kShortCutAlt | 'Q')},
      {"Shift+Ctrl+Alt+Del", ShortCutCode(kShortCutShift | kShortCutCtrl | kShortCutAlt | 0x2E)},
      {"F5", 0x74},
      {"Esc", 0x1B},
      {"Alt+PgDn", ShortCutCode(kShortCutAlt | 0x22)},
      {"Ctrl+", 0},
      {"Ctrl+Banana", 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(TextToShortCut(c.Text), c.Code);
    // The round trip compares codes, not texts, because "ctrl+alt+q" need not come back in the
    // same spelling. A code of 0 stands for no shortcut and is left out.
    if (c.Code) {
      EXPECT_EQ(TextToShortCut(ShortCutToText(c.Code)), c.Code);
    }
  }
}

class SkinnedWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form.SetOnAction([this](const ParsedAction& a) { Actions.push_back(a.Action); });
    Form.SetRestart([this] { ++Restarts; });
  }
  // windowHandle gives null until the native window has been created, so the form must have been
  // shown before this is called.
  void Key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(Form.windowHandle(), Qt::Key(qtKey), mods);
  }

  SkinnedWindow Form;
  std::vector<std::string> Actions;
  int Restarts = 0;
};

// Drawn on the screen: the selected line of a list in a window, its text on its ground,
// with the focus in the list and elsewhere; a theme's colours are its own.
TEST_F(SkinnedWindowTest, SelectedTextReadsOnThePlatformsSelectionAndATheme) {
  auto* list = new QListWidget(&Form);
  auto* other = new QListWidget(&Form);
  list->setGeometry(10, 40, 200, 100);
  other->setGeometry(220, 40, 100, 100);
  list->addItems({QStringLiteral("Selected line of text"), QStringLiteral("Another")});
  list->setCurrentRow(0);
  Form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
  // Draws just the rectangle of the first line. The fixed pixel format keeps the measurement
  // independent of what the platform grabs in.
  auto selected = [&] {
    return list->grab(list->visualItemRect(list->item(0))).toImage().convertToFormat(QImage::Format_RGB32);
  };
  list->setFocus();
  EXPECT_GE(test::GroundAndTextContrast(selected()).second, 4.5) << "focused";
  // A style may draw a selection differently once its list has lost the focus, so the same line is
  // measured a second time.
  other->setFocus();
  EXPECT_GE(test::GroundAndTextContrast(selected()).second, 4.5) << "focus elsewhere";
  // The sheet's selection colour has to win over any colour the window sets for its lists.
  Form.setStyleSheet("QListWidget { selection-background-color: #ffd800; selection-color: #000000; }");
  EXPECT_EQ(list->palette().color(QPalette::Active, QPalette::Highlight), QColor(0xff, 0xd8, 0x00));
}

// A key added before there is a page container works on every page; later ones belong to the page
// current at that moment. When two actions share a key on one page, the first one registered runs.
// Only the first star separates the key from the action, so "page1*with*stars" arrives whole.
TEST_F(SkinnedWindowTest, HotKeysBelongToThePageShownWhenTheyWereRegistered) {
  Form.AddHotKey("F2*every_page");  // no page container yet
  Form.SetPages(new PageStack(&Form));
  Form.AddHotKey("F3*page0");
  Form.AddHotKey("F3*page0_second");
  Form.Pages()->AddPage("p1");
  Form.AddHotKey("F4*page1*with*stars");
  Form.show();

  Form.Pages()->SetPageIndex(0);
  for (int k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4}) Key(k);
  EXPECT_EQ(Actions, (std::vector<std::string>{"every_page", "page0"}));
  Actions.clear();
  Form.Pages()->SetPageIndex(1);
  // F3 belongs to page 0 and must add nothing here, which is why the three keys give two actions.
  for (int k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4}) Key(k);
  EXPECT_EQ(Actions, (std::vector<std::string>{"every_page", "page1*with*stars"}));
}

// The hot key runs in both rounds; closing comes on top of it and does not replace it.
TEST_F(SkinnedWindowTest, EscRunsItsHotKeyFirstAndClosesOnlyWithEscClose) {
  Form.AddHotKey("Esc*esc_action");
  Form.show();
  Key(Qt::Key_Escape);
  // Lets a close that was only posted take effect, so that the check below cannot pass too early.
  QCoreApplication::processEvents();
  EXPECT_TRUE(Form.isVisible());
  Form.SetEscClose(true);
  Key(Qt::Key_Escape);
  QTRY_VERIFY(!Form.isVisible());
  EXPECT_EQ(Actions, (std::vector<std::string>{"esc_action", "esc_action"}));
}

// The modifiers must match exactly: an additional Shift prevents the restart just as a missing Alt
// does.
TEST_F(SkinnedWindowTest, OnlyCtrlAltQRestarts) {
  Form.show();
  Key(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  Key(Qt::Key_Q, Qt::ControlModifier);
  Key(Qt::Key_Q);
  EXPECT_EQ(Restarts, 0);
  Key(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(Restarts, 1);
}

TEST_F(SkinnedWindowTest, BorderIconsFollowDialogModeSizingAndHelpInBitOrder) {
  WindowFrame& skin = *Form.Skin();
  EXPECT_EQ(skin.BorderIcons(), 0b1111u);  // close, system menu, minimize, maximize
  // Dialog mode takes away both size buttons and the sizing border and lets Esc close the window.
  // Making the window sizeable afterwards brings back maximize but not minimize, so the set
  // checked further down has no MinimizeIcon.
  Form.SetDialogMode(true);
  EXPECT_FALSE(skin.HasIcon(MaximizeIcon));
  EXPECT_FALSE(skin.HasIcon(MinimizeIcon));
  EXPECT_FALSE(skin.Dragging.Sizeable);
  EXPECT_TRUE(Form.EscCloses());
  Form.SetSizeable(true);
  EXPECT_TRUE(skin.HasIcon(MaximizeIcon));
  EXPECT_TRUE(skin.Dragging.Sizeable);
  Form.SetHelpButton(true);
  EXPECT_EQ(skin.BorderIcons(),
            IconBit(CloseIcon) | IconBit(SystemMenuIcon) | IconBit(MaximizeIcon) | IconBit(HelpIcon));
  Form.show();
  WindowCaption* caption = skin.Caption();
  // From the right: close, maximize, help; the system menu on the left.
  EXPECT_GT(caption->ButtonRect(CloseIcon).left(), caption->ButtonRect(MaximizeIcon).left());
  EXPECT_GT(caption->ButtonRect(MaximizeIcon).left(), caption->ButtonRect(HelpIcon).left());
  // An icon that is switched off has an empty rectangle, so it takes no room and cannot be hit.
  EXPECT_TRUE(caption->ButtonRect(MinimizeIcon).isEmpty());
  EXPECT_LT(caption->ButtonRect(SystemMenuIcon).left(), caption->ButtonRect(HelpIcon).left());
}

TEST_F(SkinnedWindowTest, HelpButtonRunsItsActionOnlyWhenOn) {
  Form.SetHelpAction("help*topic");
  Form.SetHelpButton(true);
  Form.show();
  WindowCaption* caption = Form.Skin()->Caption();
  QTest::mouseClick(caption, Qt::LeftButton, {}, caption->ButtonRect(HelpIcon).center());
  EXPECT_EQ(Actions, (std::vector<std::string>{"help*topic"}));
  Form.SetHelpButton(false);
  EXPECT_TRUE(caption->ButtonRect(HelpIcon).isEmpty());
  // Off, the command goes to the frame's own context help.
  EXPECT_FALSE(Form.SystemCommand(SystemContextHelp));
  // The help mode is shared by the whole application; left on, it would catch clicks in later
  // tests. Leaving it when it is not on does no harm.
  QWhatsThis::leaveWhatsThisMode();
  EXPECT_EQ(Actions.size(), 1u);
}

// The handler runs before the state changes and runs for a restore too. It therefore sees Normal
// when maximizing and Maximized when restoring.
TEST_F(SkinnedWindowTest, MaximizeEventComesBeforeTheChange) {
  std::vector<FrameWindowState> seen;
  Form.Skin()->OnMaximize = [&] { seen.push_back(Form.Skin()->WindowState()); };
  Form.show();
  QRect normal = Form.geometry();
  Form.SystemCommand(SystemMaximize);
  EXPECT_EQ(Form.Skin()->WindowState(), FrameWindowState::Maximized);
  Form.SystemCommand(SystemRestore);
  EXPECT_EQ(Form.geometry(), normal);
  EXPECT_EQ(seen, (std::vector<FrameWindowState>{FrameWindowState::Normal, FrameWindowState::Maximized}));
}

TEST_F(SkinnedWindowTest, BodyDragNeedsMovingTheLeftButtonAndANormalWindow) {
  Form.show();
  struct Case {
    const char* Name;
    bool Moving;
    Qt::MouseButton Button;
    bool Maximized;
    bool Drags;
  };
  // The row that does start a drag comes last, because nothing in the loop ends the tracking it
  // leaves on.
  const Case cases[] = {
      {"moving off", false, Qt::LeftButton, false, false},
      {"right button", true, Qt::RightButton, false, false},
      {"maximized", true, Qt::LeftButton, true, false},
      {"left button", true, Qt::LeftButton, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Both settings are made anew for every row, so the maximized state of one row does not carry
    // over into the next.
    Form.SetMoving(c.Moving);
    Form.Skin()->SetWindowState(c.Maximized ? FrameWindowState::Maximized : FrameWindowState::Normal);
    Form.DragMouseDown(&Form, c.Button, {}, 50, 50);
    EXPECT_EQ(Form.Skin()->Tracking(), c.Drags);
  }
}

TEST_F(SkinnedWindowTest, WithoutAWindowManagerTheFrameFollowsTheMouse) {
  Form.setGeometry(100, 100, 400, 300);
  Form.show();
  QWidget* caption = Form.Skin()->Caption();
  QPoint grab(100, caption->height() / 2);
  QTest::mousePress(caption, Qt::LeftButton, {}, grab);
  ASSERT_TRUE(Form.Skin()->Tracking());
  // Only the screen position is shifted; the local one stays at the point of the press. The window
  // must therefore follow the screen position: 100 + 30 and 100 + 20.
  QMouseEvent move(QEvent::MouseMove, QPointF(grab), QPointF(caption->mapToGlobal(grab) + QPoint(30, 20)), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(caption, &move);
  EXPECT_EQ(Form.pos(), QPoint(130, 120));
  QTest::mouseRelease(caption, Qt::LeftButton, {}, grab);
  // The end of tracking is waited for, as it may come only after the release has returned.
  QTRY_VERIFY(!Form.Skin()->Tracking());

  // The bottom-right corner of the border sizes the window.
  QPoint corner(Form.width() - 1, Form.height() - 1);
  // The press goes to the form itself, since the border is not part of the caption. Dragging by 50
  // and 40 turns 400 by 300 into 450 by 340.
  QTest::mousePress(&Form, Qt::LeftButton, {}, corner);
  QMouseEvent grow(QEvent::MouseMove, QPointF(corner), QPointF(Form.mapToGlobal(corner) + QPoint(50, 40)), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(&Form, &grow);
  EXPECT_EQ(Form.size(), QSize(450, 340));
}

TEST_F(SkinnedWindowTest, ResizeTellsTheClientSizeAndHideCaptionRemovesTheFrame) {
  std::vector<QSize> sizes;
  // Qt holds back the resize event of a hidden widget until it is shown, so the sizes are read
  // only after show.
  Form.SetOnResized([&](int w, int h) { sizes.emplace_back(w, h); });
  Form.resize(400, 300);
  Form.show();
  ASSERT_FALSE(sizes.empty());
  QMargins m = Form.Skin()->FrameMargins();
  EXPECT_EQ(sizes.back(), QSize(400 - m.left() - m.right(), 300 - m.top() - m.bottom()));
  // The top margin includes the caption and has to be larger than a plain side border. Without a
  // border all margins go, and the client covers the whole window.
  EXPECT_GT(m.top(), m.left());
  Form.Skin()->SetBorderStyle(FrameBorderStyle::NoBorder);
  EXPECT_EQ(Form.ClientRect(), Form.rect());
  EXPECT_FALSE(Form.Skin()->Caption()->isVisible());
}

// Without an effect, showing starts no animation. The effect has to be set while the window is
// hidden, because it is show that starts it.
TEST_F(SkinnedWindowTest, ShowEffectPlaysForHalfASecond) {
  Form.show();
  EXPECT_EQ(Form.Skin()->RunningAnimation(), nullptr);
  Form.hide();
  Form.SetShowEffect("[ RANDOM ] - Random selection");
  Form.show();
  EXPECT_TRUE(Form.Skin()->Animation.Enabled);
  EXPECT_EQ(Form.Skin()->Animation.Time, 500);
  // The kind is compared with the one the form reports, not with a fixed one.
  EXPECT_EQ(Form.Skin()->Animation.EffectKind, Form.ShowEffect());
  ASSERT_NE(Form.Skin()->RunningAnimation(), nullptr);
  EXPECT_EQ(Form.Skin()->RunningAnimation()->duration(), 500);
}

class LoadedThemesTest : public ::testing::Test {
 protected:
  QWidget Window;
  test::TestFolder Folder;
};

// Themes are known by file name without the folder, so b/DARK.QSS counts as the already loaded
// a/Dark.qss and is refused; the red sheet stays. A lookup drops its folder in the same way, even
// one written with backslashes.
TEST_F(LoadedThemesTest, EachFileNameIsLoadedOnceAndFoundIgnoringLatinCase) {
  std::string first = Folder.Write("a/Dark.qss", "QWidget { color: red; }");
  std::string second = Folder.Write("b/DARK.QSS", "QWidget { color: blue; }");
  LoadedThemes skins(&Window);
  EXPECT_FALSE(skins.LoadSkin(""));
  EXPECT_EQ(skins.FindSkin("dark.qss"), nullptr);
  EXPECT_TRUE(skins.LoadSkin(first));
  EXPECT_FALSE(skins.LoadSkin(second));
  EXPECT_EQ(skins.Count(), 1);
  ThemeLink* link = skins.FindSkin("Z:\\elsewhere\\dArK.QsS");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->ThemeFile(), first);
  EXPECT_TRUE(link->StyleSheet().contains("red"));
}

TEST_F(LoadedThemesTest, OnlyLatinLettersAreFolded) {
  // "\xD2" and "\xF2" are the capital and small Cyrillic letter TE in code page 1251.
  LoadedThemes skins(&Window, [](const std::string&) { return std::optional<std::string>("x{}"); });
  EXPECT_TRUE(skins.LoadSkin("Z:\\t\\\xD2.qss"));
  EXPECT_EQ(skins.FindSkin("\xF2.qss"), nullptr);
  // Loading succeeds because the two letters count as different names; folding Cyrillic case would
  // make this a duplicate and return false.
  EXPECT_TRUE(skins.LoadSkin("Z:\\t\\\xF2.qss"));
}

}  // namespace
}  // namespace remont
