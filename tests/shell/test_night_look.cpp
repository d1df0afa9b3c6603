// The sample manual in the night look: every piece of text on its screens stands out
// from what it is drawn on, measured on the pixels the widgets paint; the switch is
// kept for the next run and first follows the desktop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <map>

#include "archive/ArchiveReader.h"
#include "common/DeferredDeletes.h"
#include "common/InModal.h"
#include "common/PixelContrast.h"
#include "controls/NightLook.h"
#include "interpreter/ScreenFixture.h"
#include "interpreter/ScreenInterpreter.h"
#include "platform/NightPreference.h"
#include "shell/MainWindow.h"
#include "shell/ProgramScreens.h"
#include "shell/SearchWindow.h"
#include "support/Paths.h"
#include "views/PageView.h"
#include "views/PictureCanvas.h"
#include "views/PictureWindow.h"
#include "views/ViewFixture.h"

namespace remont::test {
namespace {

double Luminance(QRgb pixel) {
  auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

double TextContrast(const QImage& image) { return GroundAndTextContrast(image).second; }

bool ShowsText(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return !label->text().trimmed().isEmpty();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return !button->text().isEmpty();
  return qobject_cast<const QLineEdit*>(&widget) != nullptr;
}

class NightLookTest : public ScreenFixture {
 protected:
  void SetUp() override {
    SetNightLook(true);
    Context.Pictures = &Pictures;
    ASSERT_TRUE(Pack.OpenArchive(AppDir() + "interface.dat"));
    Main = std::make_unique<MainWindow>(Context, Pack);
    Main->BuildScreens();
    Search = std::make_unique<SearchWindow>(*Main, Context);
    Search->FormCreate();
    Main->SearchForm = Search.get();
    Main->show();
  }
  void TearDown() override {
    Search.reset();
    if (Main) Main->close();
    RunDeferredDeletes();
    SetNightLook(false);
  }
  // Every visible widget with text on it, and the views of the page and the tree, cut
  // from the window as it is drawn, whatever lies under a transparent one. A disabled
  // control is exempt, as it is from the contrast rule for text.
  void ExpectReadable(QWidget& window, const char* screen, int atLeast = 4) {
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int looked = 0;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      if (!widget->isVisible() || !widget->isEnabled() || widget->width() < 4 || widget->height() < 4) continue;
      const bool view = qobject_cast<PageView*>(widget) || qobject_cast<QTreeView*>(widget);
      if (!view && !ShowsText(*widget)) continue;
      ++looked;
      // A control laid out past the window's edge shows nothing to read.
      const QRect place = QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()) & drawn.rect();
      if (place.width() * 2 < widget->width() || place.height() * 2 < widget->height()) continue;
      EXPECT_GE(TextContrast(drawn.copy(place)), 4.5)
          << screen << ": " << widget->objectName().toStdString() << " " << widget->metaObject()->className();
    }
    EXPECT_GE(looked, atLeast) << screen;
  }

  RecordingShell Shell;
  PictureWindows Pictures{{Loader, Shell, Prompts, nullptr}};
  std::unique_ptr<MainWindow> Main;
  std::unique_ptr<SearchWindow> Search;
};

TEST_F(NightLookTest, TextStandsOutOnEveryScreen) {
  ExpectReadable(*Main, "main menu");
  QTest::mouseClick(Main->findChild<QWidget*>("butContents"), Qt::LeftButton);
  auto& view = *Main->ShowScreen->Lookups().Get<PageView>("html_see");
  view.LoadPage("html\\intro\\safety.htm");
  ExpectReadable(*Main, "viewing screen");
  Search->ShowSearch();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Search.get()));
  ExpectReadable(*Search, "search window");
  // The manual's other screens (search included again), each built on a window of its
  // own as the theme test builds them.
  const StringList onMain = ProgramScreens().MainWindowFiles;
  for (const ArchiveEntry& entry : Pack.Entries()) {
    const std::string& name = entry.EntryName;
    if (name.rfind("struct_", 0) != 0 || std::find(onMain.begin(), onMain.end(), name) != onMain.end()) continue;
    SkinnedWindow window;
    ScreenInterpreter screen(&window, name, Context);
    screen.LoadStructure();
    screen.Activate();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ExpectReadable(window, name.c_str(), 0);
  }
}

// The page is dark, its pictures are not, and paper keeps the day colours; by day again
// the page is drawn as its styles say, at the same place.
TEST_F(NightLookTest, PagesTurnDarkButPicturesAndPaperStayAsTheyAre) {
  QTest::mouseClick(Main->findChild<QWidget*>("butContents"), Qt::LeftButton);
  auto& view = *Main->ShowScreen->Lookups().Get<PageView>("html_see");
  view.LoadPage("html\\engine\\timing_belt.htm");
  // The colour of the first piece of text, of the document's first block with text.
  auto textColour = [](const QTextDocument& page) {
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
      if (!block.text().trimmed().isEmpty()) return block.begin().fragment().charFormat().foreground().color();
    return QColor();
  };
  auto pictures = [](const QTextDocument& page) {
    int count = 0;
    for (const QTextFormat& format : page.allFormats()) count += format.isImageFormat();
    return count;
  };
  EXPECT_GT(textColour(*view.document()).lightness(), 180);
  EXPECT_LT(textColour(view.DocumentForPaper()).lightness(), 128);
  EXPECT_LT(Luminance(view.viewport()->grab().toImage().pixel(2, 2)), 0.05);  // a dark ground
  EXPECT_GT(pictures(*view.document()), 0);
  EXPECT_EQ(pictures(*view.document()), pictures(view.DocumentForPaper()));
  EXPECT_NE(&view.DocumentForPaper(), view.document());
  SetNightLook(false);
  EXPECT_EQ(&view.DocumentForPaper(), view.document());
  EXPECT_GT(Luminance(view.viewport()->grab().toImage().pixel(2, 2)), 0.5);
}

// Opened from a page at night, the enlarged picture lies on the page's dark ground under a
// dark caption panel whose buttons still show.
TEST_F(NightLookTest, ThePictureWindowWearsTheNightLook) {
  QTest::mouseClick(Main->findChild<QWidget*>("butContents"), Qt::LeftButton);
  auto& view = *Main->ShowScreen->Lookups().Get<PageView>("html_see");
  view.LoadPage("html\\engine\\timing_belt.htm");
  InModal<PictureWindow>(
      [&] {
        QApplication::setActiveWindow(Main.get());
        emit view.anchorClicked(QUrl(QStringLiteral("../pics/timing_marks.png")));
      },
      [](PictureWindow& window) {
        const QImage ground = window.Canvas()->grab().toImage();
        EXPECT_LT(Luminance(ground.pixel(3, 3)), 0.05);
        const QImage panel = window.findChild<QWidget*>("panelCaption")->grab().toImage();
        EXPECT_LT(Luminance(panel.pixel(2, panel.height() / 2)), 0.1);
        for (QWidget* button : {static_cast<QWidget*>(window.butClose), static_cast<QWidget*>(window.butPrint)})
          EXPECT_GE(TextContrast(button->grab().toImage()), 4.5) << button->objectName().toStdString();
      });
}

TEST_F(NightLookTest, TheSwitchIsKeptForTheNextRunAndFirstFollowsTheDesktop) {
  qputenv("GTK_THEME", "Adwaita:dark");
  EXPECT_TRUE(StartNightLook(Settings));  // nothing chosen yet: the desktop's dark theme
  qunsetenv("GTK_THEME");
  EXPECT_FALSE(StartNightLook(Settings));  // the light desktop palette of the tests
  Main->MainScreen->ExecuteActionText("night_look");
  EXPECT_FALSE(NightLookOn());
  EXPECT_FALSE(StartNightLook(Settings));
  qputenv("GTK_THEME", "Adwaita:dark");
  EXPECT_FALSE(StartNightLook(Settings));  // the user's choice wins over the desktop
  qunsetenv("GTK_THEME");
  Main->MainScreen->ExecuteActionText("night_look*1");
  EXPECT_TRUE(NightLookOn());
  EXPECT_TRUE(StartNightLook(Settings));
  EXPECT_EQ(Main->property("themeObject").toString(), "dark");
  Main->MainScreen->ExecuteActionText("night_look");
  EXPECT_EQ(Main->property("themeObject").toString(), "default");
}

}  // namespace
}  // namespace remont::test
