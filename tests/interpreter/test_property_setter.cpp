/*
 * Loads structure files whose keys set anchors, fonts, sizes, window features, themes and splash
 * pictures, then reads the results back from the real controls and window. Most tests build a
 * screen on the fixture's window and compare geometry or settings; some then resize the window to
 * see how the controls follow. Screens loaded on that window within one test share it, so later
 * files act on what earlier ones left. Depending on the key, a bad value is ignored, limited or
 * ends the build.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include "controls/LoadedThemes.h"
#include "controls/PageStack.h"
#include "controls/ThemeEngine.h"
#include "controls/WindowFrame.h"
#include "interpreter/BuildErrors.h"
#include "interpreter/ScreenFixture.h"
#include "platform/ErrorBoundary.h"
#include "support/Errors.h"

namespace remont {
namespace {

using test::Ansi;
using Strings = std::vector<std::string>;

class PropertySetterTest : public test::ScreenFixture {
 protected:
  // Icons, splash pictures and themes are read beside the program only.
  test::ProgramFolder Here{Folder};
  // A page 300 x 200 holding a control at (40, 30), 80 x 20.
  std::unique_ptr<ScreenInterpreter> PageWith(const char* type, const char* anchor) {
    // hide_caption=1 leaves no caption, so the client area is exactly 300 x 200 and the expected
    // rectangles need no allowance for a title bar.
    std::string text = "[f]\ntype=form\nhide_caption=1\nwidth=300\nheight=200\n[c]\ntype=";
    text += type;
    text += "\nleft=40\ntop=30\nwidth=80\nheight=20\n";
    // A null anchor writes no key at all, which is a different case from a key of four stars.
    if (anchor) text += std::string("anchor=") + anchor + "\n";
    return Load(text);
  }
};

TEST_F(PropertySetterTest, AnchorsPlaceAndKeepEdges) {
  struct Case {
    const char* Name;
    const char* Type;
    const char* Anchor;
    QRect Placed;
    AnchorSet Anchors;
    QRect AfterGrowing;  // the page 100 wider and 50 higher
  };
  // Fields are the distances left, top, right and bottom, with a star for an edge left free. For
  // 10 * 10 * the width becomes 300 - 10 - 10 = 280; after growing it is 400 - 20 = 380, and the
  // middle moves from 40 of 200 to 50 of 250, so the top goes from 30 to 40. With right and bottom
  // set, the left edge is 300 - 20 - 80 = 200. A box with both horizontal stars is centred: (300 -
  // 80) / 2 = 110.
  const Case cases[] = {
      // No vertical anchor: the middle keeps its relative height, as unanchored edges do.
      {"left and right", "leaf", "10 * 10 *", QRect(10, 30, 280, 20), AnchorLeft | AnchorRight, QRect(10, 40, 380, 20)},
      {"right and bottom", "leaf", "* * 20 20", QRect(200, 160, 80, 20), AnchorRight | AnchorBottom,
       QRect(300, 210, 80, 20)},
      {"all four", "leaf", "5 6 7 8", QRect(5, 6, 288, 186), AnchorLeft | AnchorTop | AnchorRight | AnchorBottom,
       QRect(5, 6, 388, 236)},
      {"centred box", "box", "* 5 * *", QRect(110, 5, 80, 20), AnchorTop, QRect(160, 5, 80, 20)},
      {"no anchor keeps left and top", "leaf", nullptr, QRect(40, 30, 80, 20), AnchorLeft | AnchorTop,
       QRect(40, 30, 80, 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto s = PageWith(c.Type, c.Anchor);
    QWidget* control = Control(*s, "c");
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(ClientSize(control->parentWidget()), QSize(300, 200));
    EXPECT_EQ(control->geometry(), c.Placed);
    EXPECT_EQ(AnchorsOf(control), c.Anchors);
    // The next case starts at 300 x 200 again because its own file sets the size.
    SetBounds(&Window, QRect(Window.pos(), QSize(400, 250)));
    EXPECT_EQ(control->geometry(), c.AfterGrowing);
  }
}

TEST_F(PropertySetterTest, BothFieldsStarOnAPlainControlKeepItsPlace) {
  auto s = PageWith("leaf", "* * * *");
  EXPECT_EQ(Control(*s, "c")->geometry(), QRect(40, 30, 80, 20));
  // No key set an anchor: the control gets its anchors from before back.
  EXPECT_EQ(AnchorsOf(Control(*s, "c")), AnchorLeft | AnchorTop);
}

TEST_F(PropertySetterTest, FontsChangeOnlyTheFieldsGiven) {
  struct Case {
    const char* Text;
    const char* Family;
    int Size;
    QColor Color;
    bool Italic, Bold, Underline;
  };
  // Fields are family, size, colour and style letters, and an empty or absent one keeps what the
  // font had. A style field replaces all three styles: ub on an italic font gives bold and
  // underline without italic, while Arial*14 has no style field and stays italic. With $ the
  // colour runs blue, green, red and with # red, green, blue, so $0000FF is red.
  const Case cases[] = {
      {"Arial*14", "Arial", 14, Qt::black, true, false, false},
      {"**$0000FF", "Serif", 9, QColor(255, 0, 0), true, false, false},
      {"**#00FF00*ub", "Serif", 9, QColor(0, 255, 0), false, true, true},
      {"Mono*8**bold", "Mono", 8, Qt::black, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    FontSpec font;
    font.Font = QFont("Serif", 9);
    font.Font.setItalic(true);
    ParseFont(font, c.Text);
    EXPECT_EQ(font.Font.family(), c.Family);
    EXPECT_EQ(font.Font.pointSize(), c.Size);
    EXPECT_EQ(font.Color, c.Color);
    EXPECT_EQ(font.Font.italic(), c.Italic);
    EXPECT_EQ(font.Font.bold(), c.Bold);
    EXPECT_EQ(font.Font.underline(), c.Underline);
  }
  FontSpec font;
  EXPECT_THROW(ParseFont(font, "Arial*big"), ConversionError);
}

TEST_F(PropertySetterTest, CommonKeysReachEveryObject) {
  auto s = Load(
      "[f]\ntype=form\n[a]\ntype=leaf\nenabled=0\nvisible=false\n[b]\ntype=leaf\nenabled=maybe\n"
      "[c]\ntype=leaf\nheight=30\nalign=bottom\n");
  EXPECT_FALSE(Control(*s, "a")->isEnabled());
  EXPECT_TRUE(Control(*s, "a")->isHidden());
  // The value maybe is neither true nor false, so the control stays enabled.
  EXPECT_TRUE(Control(*s, "b")->isEnabled());
  QWidget* c = Control(*s, "c");
  QSize page = ClientSize(c->parentWidget());
  // Aligned to the bottom, the control keeps its height of 30 and takes the full width of the
  // page.
  EXPECT_EQ(c->geometry(), QRect(0, page.height() - 30, page.width(), 30));
}

TEST_F(PropertySetterTest, WindowKeys) {
  Folder.Write("themes/look.qss", "[objectType=\"form\"] { background-color: #102030; }");
  std::string theme = Folder.Logical() + "themes\\look.qss";
  Strings handed;
  Archive({{"w.txt",
            "[main]\ntype=form\ncaption=Окно\ntitle=Руководство\nleft=20\ntop=30\nwidth=500\nheight=400\n"
            "min_width=200\nmin_height=150\nbut_help=help*topic\nsave_pos=1\nreg_dat=Software\\Test\n"
            "esc_close=true\nmoving=1\nsize=0\nhelp_id=start\neffect=Fade in\nbut_max=restore*maxi\n"
            "message_font=Arial*11*$FF*b\nhint_color=#FFFFE0\nsplash_close_auto=0\naction=go*x\n"
            "skin=" +
                theme + "*dark\nhide_caption=perhaps\n"}});
  auto s = Screen("w.txt");
  // Set before loading, because the form's action is handed over while the screen is built.
  s->SetOwnerHandler([&](const ParsedAction& a) { handed.push_back(a.Action); });
  s->LoadStructure();
  EXPECT_EQ(Window.windowTitle(), QString::fromUtf8("Окно"));
  EXPECT_EQ(QApplication::applicationDisplayName(), QString::fromUtf8("Руководство"));
  EXPECT_EQ(Window.geometry(), QRect(20, 30, 500, 400));
  EXPECT_EQ(Window.minimumSize(), QSize(200, 150));
  EXPECT_TRUE(Window.HasHelpButton());
  EXPECT_TRUE(Window.Skin()->HasIcon(HelpIcon));
  EXPECT_EQ(Window.HelpAction(), "help*topic");
  EXPECT_TRUE(s->Settings().SavesPosition());
  EXPECT_EQ(s->Settings().SettingsPath(), "Software\\Test");
  EXPECT_TRUE(Window.EscCloses());
  EXPECT_TRUE(Window.Moving());
  EXPECT_FALSE(Window.Skin()->Dragging.Sizeable);
  EXPECT_FALSE(Window.Skin()->HasIcon(MaximizeIcon));
  EXPECT_EQ(s->Settings().HelpId(), "start");
  EXPECT_EQ(Window.ShowEffect(), "Fade in");
  // The two fields of but_max are separate lists, one for the maximised window and one for the
  // normal one, and a semicolon closes each name.
  EXPECT_EQ(Window.MaxStateButtons(), "restore;");
  EXPECT_EQ(Window.NormalStateButtons(), "maxi;");
  EXPECT_EQ(Window.MessageFont().Font.family(), "Arial");
  EXPECT_EQ(Window.MessageFont().Color, QColor(255, 0, 0));
  EXPECT_TRUE(Window.MessageFont().Font.bold());
  EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0xFF, 0xFF, 0xE0));
  EXPECT_FALSE(s->Splash().ClosesItself());
  EXPECT_EQ(handed, (Strings{"go*x"}));
  ASSERT_NE(Window.Skin()->Theme(), nullptr);
  EXPECT_TRUE(Window.styleSheet().contains("#102030"));
  EXPECT_EQ(s->Theme()->ThemeFile(), theme);
  EXPECT_TRUE(s->Page()->styleSheet().contains("#102030"));
  EXPECT_EQ(Window.Skin()->ThemeObject(), "dark");
  // Neither true nor false: the key's default, true, takes the caption away.
  EXPECT_EQ(Window.Skin()->BorderStyle(), FrameBorderStyle::NoBorder);
  EXPECT_EQ(Window.ClientRect(), Window.rect());
}

// Sizes and places beyond any screen are limited before anything is computed from them.
TEST_F(PropertySetterTest, HugeSizesAndPlacesAreLimitedToWhatAScreenCanHold) {
  struct Case {
    const char* Name;
    const char* Keys;  // of the control "c" on a window 300 x 200
    QRect Expected;
  };
  // Numbers are cut to the range from -kMaxExtent to kMaxExtent, and a negative height becomes 0.
  // With both huge anchors the left edge is -kMaxExtent and the right distance kMaxExtent, so the
  // width is 300 - kMaxExtent + kMaxExtent = 300. A minimum is limited too, then raises the width
  // of 50 to kMaxExtent.
  const Case cases[] = {
      {"huge width, lowest height", "left=10\ntop=5\nwidth=2000000000\nheight=-2147483648\n",
       QRect(10, 5, kMaxExtent, 0)},
      {"far places", "left=2147483647\ntop=-2147483648\nwidth=50\nheight=40\n", QRect(kMaxExtent, -kMaxExtent, 50, 40)},
      {"huge anchor distances", "width=50\nheight=40\nanchor=-2147483648 0 2147483647 0\n",
       QRect(-kMaxExtent, 0, 300, 200)},
      {"huge minimum", "width=50\nheight=40\nmin_width=2000000000\n", QRect(0, 0, kMaxExtent, 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto s = Load(std::string("[f]\ntype=form\nhide_caption=1\nwidth=300\nheight=200\n[c]\ntype=panel\n") + c.Keys);
    QWidget* control = Control(*s, "c");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), c.Expected);
    // Growing the window lays the control out again without overflowing.
    SetBounds(&Window, QRect(Window.pos(), QSize(400, 250)));
    EXPECT_LE(control->width(), kMaxExtent);
  }
}

TEST_F(PropertySetterTest, AWindowIsNoLargerThanTheScreensAndStaysOnOne) {
  const QRect screens = QGuiApplication::primaryScreen()->geometry();
  auto s = Load("[f]\ntype=form\nleft=-2147483648\ntop=2000000000\nwidth=2000000000\nheight=2147483647\n");
  // Asked for far more than the screen holds, the window gets exactly the screen's size; its place
  // is only required to overlap the screen.
  EXPECT_EQ(Window.size(), screens.size());
  EXPECT_TRUE(screens.intersects(Window.geometry()));
  auto t = Load("[f]\ntype=form\nleft=20\ntop=10\nwidth=300\nheight=-5\n");
  EXPECT_EQ(Window.geometry(), QRect(20, 10, 300, 0));
}

TEST_F(PropertySetterTest, TwoFilesOnOneWindowAddToTheStateButtonsAndShareTheSkin) {
  Folder.Write("look.qss", "QWidget { color: white; }");
  std::string skin = "skin=" + Folder.Logical() + "look.qss\n";
  auto first = Load("[a]\ntype=form\nbut_max=r1*m1\n" + skin);
  auto second = Load("[b]\ntype=form\nbut_max=r2*m2\n" + skin);
  // The second file appends to the first one's names instead of replacing them.
  EXPECT_EQ(Window.MaxStateButtons(), "r1;r2;");
  EXPECT_EQ(Window.NormalStateButtons(), "m1;m2;");
  // Both files name the same theme, so the count stays at 1 seen from either screen.
  EXPECT_EQ(first->Skins().Count(), 1);
  EXPECT_EQ(second->Skins().Count(), 1);
}

// A theme, an icon or a splash picture beside the program folder, by its drive or by
// climbing to it, is not read.
TEST_F(PropertySetterTest, FilesOutsideTheProgramFolderAreNotRead) {
  test::TestFolder outside;
  const std::string theme = outside.Write("look.qss", "[objectType=\"form\"] { background-color: #102030; }");
  std::string climb;
  for (int i = 0; i < 32; ++i) climb += "..\\";
  // First the full name with its drive, then 32 steps up followed by the same path without its
  // first three characters, which are the drive letter, colon and backslash.
  for (const std::string& name : {theme, climb + theme.substr(3)}) {
    SCOPED_TRACE(name);
    Prompts.Log.clear();
    auto s = Load("[f]\ntype=form\nskin=" + name + "*dark\n");
    EXPECT_FALSE(Window.styleSheet().contains("#102030"));
    EXPECT_EQ(Prompts.Log.size(), 1u);  // the theme is not loaded
  }
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::darkBlue);
  const std::string bmp = outside.Logical() + "p.bmp";
  ASSERT_TRUE(image.save(QString::fromStdString(NativePath(bmp)), "BMP"));
  for (const std::string& name : {bmp, climb + bmp.substr(3)})
    for (const char* key : {"ico", "splash"}) {
      SCOPED_TRACE(std::string(key) + "=" + name);
      Archive({{"i.txt", "[f]\ntype=form\n" + std::string(key) + "=" + name + "\nsplash_close_auto=0\n"}});
      // Unlike a theme, which only brings a prompt, an icon or splash picture that may not be read
      // ends the build.
      EXPECT_THROW(Screen("i.txt")->LoadStructure(), FileOpenError);
    }
}

TEST_F(PropertySetterTest, MissingIconStopsTheBuild) {
  Archive({{"i.txt", "[f]\ntype=form\nico=Z:\\no\\such.ico\n"}});
  auto s = Screen("i.txt");
  EXPECT_THROW(s->LoadStructure(), FileOpenError);
  // The window outlives the failed build, so its skin must still be painting.
  EXPECT_TRUE(Window.Skin()->Painting());
}

class SplashTest : public PropertySetterTest {
 protected:
  std::string Picture(const char* name, const char* format) {
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    std::string path = Folder.Logical() + name;
    EXPECT_TRUE(image.save(QString::fromStdString(NativePath(path)), format));
    return path;
  }
};

TEST_F(SplashTest, TheBarMovesOnWithEveryObjectAndStartsAgainPast100) {
  std::string bmp = Picture("s.bmp", "BMP");
  auto s = Screen("s.txt");
  // The fields after the picture are the step, then the left, top, width and height of the bar.
  Archive({{"s.txt", "[f]\ntype=form\nsplash=" + bmp +
                         "*40*5*60*100*8\nsplash_close_auto=0\n"
                         "[a]\ntype=leaf\nleft=1\n[b]\ntype=leaf\nleft=1\n"}});
  std::vector<int> steps;
  s->LoadStructure();
  ASSERT_NE(s->Splash().Window(), nullptr);
  ASSERT_NE(s->Splash().Progress(), nullptr);
  EXPECT_EQ(s->Splash().Window()->size(), QSize(120, 80));
  EXPECT_EQ(s->Splash().Progress()->geometry(), QRect(5, 60, 100, 8));
  EXPECT_EQ(s->Splash().StepSize(), 40);
  // Left open, the bar is full.
  EXPECT_EQ(s->Splash().Progress()->value(), 100);
  // The finished build left the bar at 100, so it is set back to count from a known start.
  s->Splash().Progress()->setValue(0);
  for (int i = 0; i < 4; ++i) {
    s->Splash().Step();
    steps.push_back(s->Splash().Progress()->value());
  }
  // With a step of 40 the third step would reach 120, past 100, so the bar starts again from 0 and
  // shows 40.
  EXPECT_EQ(steps, (std::vector<int>{40, 80, 40, 80}));
  s->Splash().Close();
  EXPECT_EQ(s->Splash().Window(), nullptr);
  EXPECT_EQ(s->Splash().Picture(), nullptr);
}

TEST_F(SplashTest, ValuesAfterTheFirstBadOneAreNotRead) {
  std::string jpg = Picture("s.jpg", "JPG");
  auto s = Load("[f]\ntype=form\nsplash=" + jpg + "*7*x*60*100*8\nsplash_close_auto=0\n[a]\ntype=leaf\n");
  ASSERT_NE(s->Splash().Progress(), nullptr);
  EXPECT_EQ(s->Splash().StepSize(), 7);
  // The field x is no number, so reading stops there: the step of 7 read before it holds, and the
  // valid 60, 100 and 8 after it are not used.
  EXPECT_EQ(s->Splash().Progress()->x(), 0);
  EXPECT_EQ(s->Splash().Window()->size(), QSize(120, 80));
}

TEST_F(SplashTest, ClosesByItselfAndOnAFailedBuild) {
  std::string bmp = Picture("s.bmp", "BMP");
  auto closed = Load("[f]\ntype=form\nsplash=" + bmp + "\n[a]\ntype=leaf\n");
  EXPECT_EQ(closed->Splash().Window(), nullptr);
  EXPECT_EQ(closed->Splash().Progress(), nullptr);
  Archive({{"bad.txt", "[f]\ntype=form\nsplash=" + bmp + "*1\nsplash_close_auto=0\n[a]\ntype=leaf\nwidth=x\n"}});
  SkinnedWindow other;
  auto failed = Screen("bad.txt", &other);
  // The key asks for the splash to stay open, but width=x makes the build fail and the splash is
  // closed all the same.
  EXPECT_FALSE(RunGuarded(Prompts, [&] { failed->LoadStructure(); }));
  EXPECT_EQ(failed->Splash().Window(), nullptr);
  auto missing = Screen("m.txt");
  Archive({{"m.txt", "[f]\ntype=form\nsplash=Z:\\no\\such.bmp\n"}});
  EXPECT_THROW(missing->LoadStructure(), FileOpenError);
}

}  // namespace
}  // namespace remont
