// The sample manual's screens and windows on the real X screen, driven by clicks and keys
// as a user would: what the screen shows must be what every visible control draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <algorithm>

#include <QLineEdit>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "OnScreen.h"
#include "VisibleFaults.h"
#include "controls/AnimatedPicture.h"
#include "controls/BarDiagram.h"
#include "controls/CheckTree.h"
#include "controls/ContentsTree.h"
#include "controls/MediaControl.h"
#include "controls/MovieControl.h"
#include "controls/MoviePlugin.h"
#include "controls/WindowCaption.h"
#include "controls/WindowFrame.h"
#include "interpreter/ScreenFixture.h"
#include "shell/AboutWindow.h"

#include "common/InModal.h"
#include "common/TypeText.h"
#include "printing/HtmlPrintService.h"
#include "printing/PrintPreviewWindow.h"
#include "shell/MainWindow.h"
#include "shell/SearchWindow.h"
#include "shell/ThesaurusWindow.h"
#include "views/ImageView.h"
#include "views/PageView.h"
#include "views/PictureWindow.h"
#include "views/ViewFixture.h"

#include "views/HtmlGrid.h"
#include "views/ImageView.h"
#include "views/PictureStrip.h"
#include "views/SystemMedia.h"
#include "views/TextGrid.h"

namespace remont::test {
namespace {

std::string SampleArchive() { return LogicalPath(REMONT_SAMPLE_ARCHIVE).value(); }

class OnScreen : public ScreenFixture {
 protected:
  void Open(const std::string& archive) {
    // The pointer rests off the windows: no hover look or tool tip comes and goes.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    ASSERT_TRUE(Pack.OpenArchive(archive));
    Main = std::make_unique<MainWindow>(Context, Pack);
    // As the program starts: the main menu first, the rest once it has been painted.
    Main->BuildMainScreen();
    Main->BuildAfterFirstPaint([this] {
      Search = std::make_unique<SearchWindow>(*Main, Context);
      Search->FormCreate();
      Main->SearchForm = Search.get();
    });
    Main->show();
    Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Search != nullptr; }));
    Check("the main menu built");
  }

  // What each control draws is on the screen, and what the screen shows can be read.
  // The focus is looked at last: it is moved away and back to see its mark.
  void Check(const std::string& when) const {
    const std::string mismatches = OnScreenMismatches(3000, Masked);
    EXPECT_TRUE(mismatches.empty()) << when << ":\n" << mismatches;
    const std::string unfit = UnfitTexts();
    EXPECT_TRUE(unfit.empty()) << when << ", texts that do not fit:\n" << unfit;
    const std::string off = WindowsOffWorkArea();
    EXPECT_TRUE(off.empty()) << when << ", windows off the work area:\n" << off;
    const std::string unreadable = UnreadableSelections();
    EXPECT_TRUE(unreadable.empty()) << when << ", selections nobody can read:\n" << unreadable;
    const std::string unmarked = UnmarkedFocus();
    EXPECT_TRUE(unmarked.empty()) << when << ", focus with no mark:\n" << unmarked;
  }

  static void ClickAt(QWidget& window, const QWidget& control, QPoint at) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, control.mapTo(&window, at));
  }
  static void Click(QWidget& window, const char* name) {
    QWidget* control = window.findChild<QWidget*>(name);
    ASSERT_TRUE(control && control->isVisible()) << name;
    ClickAt(window, *control, control->rect().center());
  }
  static void Key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
  }
  static void Type(QWidget& window, const std::string& latin) {
    for (char c : latin) QTest::keyClick(window.windowHandle(), c);
  }

  // The caption's maximize button, once to maximize and once to restore.
  void MaximizeAndRestore(SkinnedWindow& window, const std::string& screen) const {
    // On a small screen the normal bounds may be the work area's already.
    const QRect normal = window.geometry();
    WindowCaption* caption = window.Skin()->Caption();
    ClickAt(window, *caption, caption->ButtonRect(MaximizeIcon).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == window.screen()->availableGeometry(); }));
    Check(screen + " maximized");
    ClickAt(window, *caption, caption->ButtonRect(MaximizeIcon).center());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.Skin()->WindowState() == FrameWindowState::Normal && window.geometry() == normal; }));
    Check(screen + " restored");
  }

  // Enter is the main menu's hot key for the contents, as the button is.
  void OpenContents(bool withEnter) {
    if (withEnter)
      Key(*Main, Qt::Key_Return);
    else
      Click(*Main, "butContents");
    ASSERT_EQ(Main->CurrentPageIndex(), Main->ShowScreen->PageIndex());
    Check(withEnter ? "the viewing screen opened with Enter"
                    : "the viewing screen opened with a click on «Содержание»");
  }

  ContentsTree& Tree() const { return *Main->findChild<ContentsTree*>("tree"); }

  // Scrolls the page until a link whose target ends with the text shows; where it is.
  static QPoint ShowLink(PageView& page, const QString& targetEnd) {
    QScrollBar* bar = page.verticalScrollBar();
    for (int top = 0;; top += page.viewport()->height() / 2) {
      bar->setValue(top);
      QCoreApplication::processEvents();
      for (int y = 4; y < page.viewport()->height(); y += 6)
        for (int x = 4; x < page.viewport()->width(); x += 12)
          if (page.anchorAt({x, y}).endsWith(targetEnd)) return {x, y};
      if (bar->value() >= bar->maximum()) break;
    }
    ADD_FAILURE() << "no link to " << targetEnd.toStdString();
    return {};
  }

  // Runs look while the modal window that the action opens is up; the window is then closed.
  template <class Look>
  static void WhileModal(const std::function<void()>& open, Look look) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      shown = QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; });
      auto* window = qobject_cast<SkinnedWindow*>(QApplication::activeModalWidget());
      if (!window) return;
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
      look(*window);
      if (window->isVisible()) window->close();
    });
    open();
    EXPECT_TRUE(shown);
  }

  // Declared after the main window: it goes first.
  std::unique_ptr<MainWindow> Main;
  std::unique_ptr<SearchWindow> Search;

  // Not compared: what plays in windows of its own.
  std::vector<const QWidget*> Masked;
  SystemMedia Media;

  OnScreen() { Context.Media = &Media; }
  void LookAtMediaScreen(SkinnedWindow& media);
  void LookAtWidgetsScreen(SkinnedWindow& widgets);
};

TEST_F(OnScreen, MainMenuAndViewingScreenBothWaysMaximizedAndRestored) {
  Open(SampleArchive());
  OpenContents(false);
  ContentsTree& tree = Tree();
  ClickAt(*Main, *tree.viewport(), tree.visualRect(tree.NodeAt(2)).center());
  Check("a contents node clicked");
  Key(*Main, Qt::Key_Escape);
  ASSERT_EQ(Main->CurrentPageIndex(), Main->MainScreen->PageIndex());
  Check("back on the main menu with Esc");
  OpenContents(true);
  MaximizeAndRestore(*Main, "the viewing screen");
  // At the window's smallest every button of the bar is still on it.
  const QSize normal = Main->size();
  Main->resize(Main->minimumSize());
  const QWidget* bar = Main->ShowScreen->Lookups().GetControl("pnlBar");
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar->width() < normal.width() - 100; }));
  for (const QWidget* button : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!button->isVisible()) continue;
    EXPECT_TRUE(bar->rect().contains(button->geometry())) << button->objectName().toStdString();
  }
  Check("the viewing screen at its smallest");
  Main->resize(normal);
  Click(*Main, "butMenu");
  Check("back on the main menu with a click");
  MaximizeAndRestore(*Main, "the main menu");
}

// Saved at scale 1 on a large screen, the main window comes back inside this one (the
// checks see to that), and what the user left stays saved for the next run.
TEST_F(OnScreen, APositionSavedAtAnotherScaleComesBackInsideAndStaysSaved) {
  const char* key = "Software\\Svetlobor\\Manual";
  const std::string saved = "50;100;975;613;0";
  Settings.Write(key, "pos_frmMain", saved);
  Open(SampleArchive());
  OpenContents(false);
  // The screens save the position as they go.
  Main->SearchForm = nullptr;
  Search.reset();
  Main.reset();
  EXPECT_EQ(Settings.Read(key, "pos_frmMain").value_or(""), saved);
}

// The reference screen is a modal window: it is looked at from inside its own loop.
TEST_F(OnScreen, WorkshopReferenceScreenMaximizedAndRestored) {
  Open(SampleArchive());
  bool shown = false;
  QTimer::singleShot(0, [&] {
    shown = QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; });
    auto* tools = qobject_cast<SkinnedWindow*>(QApplication::activeModalWidget());
    if (!tools) return;
    Check("the reference screen built");
    MaximizeAndRestore(*tools, "the reference screen");
    Key(*tools, Qt::Key_Escape);
    if (tools->isVisible()) tools->close();
  });
  Click(*Main, "butTools");
  EXPECT_TRUE(shown);
  Check("back on the main menu from the reference screen");
}

// The search window over the viewing screen, then the thesaurus and the about window, each
// from its hot key or button.
TEST_F(OnScreen, SearchThesaurusAndAboutWindows) {
  Open(SampleArchive());
  OpenContents(false);
  Key(*Main, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Search.get()));
  Check("the search window shown compact with Ctrl+F");
  // Not over what the user searches from: the tool bar and the contents.
  for (const char* name : {"pnlBar", "tree"}) {
    const QWidget* part = Main->ShowScreen->Lookups().GetControl(name);
    ASSERT_NE(part, nullptr) << name;
    EXPECT_FALSE(Search->frameGeometry().intersects(QRect(part->mapToGlobal(QPoint()), part->size()))) << name;
  }
  Type(*Search, "VIN");
  Key(*Search, Qt::Key_Return);
  auto* list = Search->findChild<QListWidget*>("list_rez");
  ASSERT_TRUE(list && list->count() > 0);
  Check("the search window with its results");
  ClickAt(*Search, *list->viewport(), list->visualItemRect(list->item(0)).center());
  Check("a result opened in the viewing screen");
  // The sample asks for word search: the natural query finds the timing-belt page first.
  auto* edit = Search->findChild<QLineEdit*>("edit_find");
  ASSERT_TRUE(edit);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  edit->setFocus();
  test::TypeText(edit, QString::fromUtf8("ремень ГРМ"));
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_GT(list->count(), 0);
  EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("Замена ремня привода газораспределительного механизма"));
  Check("the word search's ranked results with snippets");
  ClickAt(*Search, *list->viewport(), list->visualItemRect(list->item(0)).center());
  EXPECT_FALSE(Main->findChild<PageView*>("html_see")->extraSelections().isEmpty());
  Check("the timing-belt page with every hit marked");
  InModal<ThesaurusWindow>([&] { Key(*Main, Qt::Key_T, Qt::ControlModifier); },
                           [this](ThesaurusWindow& w) {
                             Check("the thesaurus window");
                             Type(w, "VIN");
                             Key(w, Qt::Key_Return);
                             Check("a word found in the thesaurus");
                           });
  InModal<AboutWindow>([&] { Click(*Main, "spAbout"); }, [this](AboutWindow&) { Check("the about window"); });
  Click(*Main, "butMenu");
  InModal<AboutWindow>([&] { Click(*Main, "butAbout"); },
                       [this](AboutWindow&) { Check("the about window from the main menu"); });
  // Enter and Space press the focused button, though Enter is the menu's hot key too.
  Main->findChild<QWidget*>("butContents")->setFocus(Qt::TabFocusReason);
  Key(*Main, Qt::Key_Tab);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    InModal<AboutWindow>([&] { Key(*Main, key); }, [](AboutWindow&) {});
    EXPECT_EQ(Main->CurrentPageIndex(), Main->MainScreen->PageIndex()) << "key " << key;
  }
}

// Where the program's movie module and its player were built, the movie is drawn by them
// as in the program; elsewhere the control counts the movie's frames.
bool MoviesDrawn() {
  const QDir program(QStringLiteral(REMONT_PROGRAM_DIR));
  return program.exists(QStringLiteral("libremont_webplayer.so")) && program.exists(QStringLiteral("ruffle"));
}

void OnScreen::LookAtMediaScreen(SkinnedWindow& media) {
  auto* video = media.findChild<MediaControl*>("medVideo");
  auto* gif = media.findChild<AnimatedPicture*>("gifFan");
  auto* flash = media.findChild<MovieControl*>("fla");
  ASSERT_TRUE(video && video->Display() && gif && gif->Movie() && flash);
  ASSERT_TRUE(QTest::qWaitFor([&] { return video->Display()->isVisible(); })) << "the clip shows no picture";
  EXPECT_EQ(flash->TotalFrames(), 48);
  EXPECT_EQ(flash->Drawn(), MoviesDrawn());
  if (flash->Drawn()) {
    // The engine starts its process and the player before the movie shows.
    const auto movieShown = [&] {
      const auto inner = flash->findChildren<QWidget*>();
      return std::any_of(inner.begin(), inner.end(),
                         [](const QWidget* w) { return w->inherits("QWebEngineView") && w->isVisible(); });
    };
    ASSERT_TRUE(QTest::qWaitFor(movieShown, 20000)) << "the movie is not drawn";
    // Without a window manager the engine's start leaves the main window the active one.
    media.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&media));
  }
  video->Pause();
  gif->Movie()->setPaused(true);
  flash->Stop();
  Masked = {video->Display()};
  Check("the media screen built, its players held still");
  MaximizeAndRestore(media, "the media screen");
}

// The media screen with its players held still: the GIF and the movie's panel are
// compared, the video's picture, shown in a window of its own, is masked.
TEST_F(OnScreen, MediaScreenWithItsPlayersHeldStill) {
  if (MoviesDrawn()) MoviePlugin::SetFolder(QStringLiteral(REMONT_PROGRAM_DIR));
  Open(SampleArchive());
  bool shown = false;
  QTimer::singleShot(0, [&] {
    // The web engine, where it draws the movie, starts while the screen is built, and
    // its own windows may stand first among the modal ones: the screen is found itself.
    SkinnedWindow* media = nullptr;
    shown = QTest::qWaitFor(
        [&] {
          for (QWidget* window : QApplication::topLevelWidgets())
            if (window != Main.get() && window->isVisible() && window->isModal())
              media = qobject_cast<SkinnedWindow*>(window);
          return media != nullptr;
        },
        30000);
    if (!media) return;
    LookAtMediaScreen(*media);
    Key(*media, Qt::Key_Escape);
    if (media->isVisible()) media->close();
  });
  Click(*Main, "butMedia");
  EXPECT_TRUE(shown);
  Masked.clear();
  Check("back on the main menu from the media screen");
}

// The preview is modal too, and comes after the modal status window of its formatting.
TEST_F(OnScreen, PrintPreviewOfAPageMaximizedRestoredAndClosedWithEsc) {
  if (QPrinterInfo::defaultPrinterName().isEmpty()) GTEST_SKIP() << "no default printer";
  HtmlPrintService printing(Context);
  Context.Printing = &printing;
  Open(SampleArchive());
  OpenContents(true);
  // Looked for from a timer that returns at once: waiting inside the status window's
  // loop would keep that loop from ending, and so the preview from opening.
  bool shown = false, closed = false;
  QTimer look;
  look.setInterval(50);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* preview = qobject_cast<PrintPreviewWindow*>(QApplication::activeModalWidget());
    if (!preview) return;
    look.stop();
    shown = true;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(preview));
    Check("the print preview of the page shown");
    MaximizeAndRestore(*preview, "the print preview");
    Key(*preview, Qt::Key_Escape);
    closed = QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; });
    if (!closed) preview->close();
  });
  look.start();
  QTimer giveUp;  // never left waiting for a window that did not come
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !shown) modal->close();
  });
  giveUp.start(30000);
  Main->ShowScreen->ExecuteActionText("html_preview*html_see");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(closed) << "Esc did not close the preview";
  Check("back on the viewing screen from the preview");
  Context.Printing = nullptr;
}

void OnScreen::LookAtWidgetsScreen(SkinnedWindow& widgets) {
  auto* parts = widgets.findChild<CheckTree*>("trxParts");
  auto* strip = widgets.findChild<PictureStrip*>("lstPics");
  auto* specs = widgets.findChild<HtmlGrid*>("htgSpec");
  auto* torques = widgets.findChild<TextGrid*>("grdTorque");
  auto* diagram = widgets.findChild<BarDiagram*>("dgmService");
  ASSERT_TRUE(parts && strip && specs && torques && diagram);
  EXPECT_EQ(parts->topLevelItemCount(), 3);
  EXPECT_EQ(strip->Strip.Items.size(), 5u);
  EXPECT_EQ(torques->RowCount(), 5);
  EXPECT_EQ(diagram->Bars().size(), 5u) << "the diagram's data file beside the program";
  Check("the widgets screen built");
  // The strip's next button moves the red frame and loads the entry's picture.
  Click(widgets, "butPicNext");
  EXPECT_EQ(strip->CurrentIndex(), 1);
  auto* big = widgets.findChild<ImageView*>("imgBig");
  ASSERT_NE(big, nullptr);
  // The name only: the strip's targets are in the program's folder, which is not the
  // archive's here.
  EXPECT_EQ(big->PictureName(), strip->CurrentName());
  EXPECT_TRUE(big->isVisible());
  Check("the widgets screen with the second picture chosen");
  MaximizeAndRestore(widgets, "the widgets screen");
}

// The extended tree, the picture strip, both grids and the diagram on one screen.
TEST_F(OnScreen, WidgetsScreenMaximizedAndRestored) {
  Open(SampleArchive());
  bool shown = false;
  QTimer::singleShot(0, [&] {
    shown = QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; });
    auto* widgets = qobject_cast<SkinnedWindow*>(QApplication::activeModalWidget());
    if (!widgets) return;
    LookAtWidgetsScreen(*widgets);
    Key(*widgets, Qt::Key_Escape);
    if (widgets->isVisible()) widgets->close();
  });
  Click(*Main, "butWidgets");
  EXPECT_TRUE(shown);
  Check("back on the main menu from the widgets screen");
}

// Chapters of pages, a few thousand lines, on the sample manual's screens.
std::string LongContentsList() {
  std::string list;
  for (int chapter = 1; chapter <= 60; ++chapter) {
    list += Ansi("Глава ") + std::to_string(chapter) + ";html\\intro\\vehicle.htm;icons\\intro.bmp\r\n";
    for (int page = 1; page <= 80; ++page)
      list += Ansi("\tОперация ") + std::to_string(page) + ";html\\intro\\using.htm\r\n";
  }
  return list;
}

TEST_F(OnScreen, ViewingScreenWithALongContentsList) {
  ArchiveReader sample(Prompts);
  ASSERT_TRUE(sample.OpenArchive(SampleArchive()));
  std::vector<ArchiveItem> items;
  for (int i = 0; i < static_cast<int>(sample.Entries().size()); ++i) {
    ArchiveItem item{sample.Entries()[i].EntryName, "", 0};
    ASSERT_TRUE(sample.ReadEntryData(item.Data, i));
    if (item.Name == "contents.txt") item.Data = LongContentsList();
    items.push_back(std::move(item));
  }
  Open(Folder.Write("interface.dat", BuildArchive(items)));
  OpenContents(false);
  ASSERT_EQ(Tree().RootCount(), 60);
  Tree().expandAll();
  Tree().scrollToBottom();
  Check("every chapter of the long list open, scrolled to the end");
  MaximizeAndRestore(*Main, "the viewing screen with the long list");
}

// A picture link of a page opens the enlarged picture; its full-screen button and Esc
// work on it. The page's link to the picture screen opens a screen with a fitted image.
TEST_F(OnScreen, ThePictureWindowAndThePictureScreen) {
  RecordingShell shell;
  PictureWindows pictures({Loader, shell, Prompts, nullptr});
  Context.Pictures = &pictures;
  Open(SampleArchive());
  OpenContents(false);
  auto& page = *Main->findChild<PageView*>("html_see");
  const QPoint picture = ShowLink(page, "general_view.jpg");
  WhileModal([&] { ClickAt(*Main, *page.viewport(), picture); },
             [this](SkinnedWindow& window) {
               ASSERT_TRUE(qobject_cast<PictureWindow*>(&window));
               auto& pictureWindow = static_cast<PictureWindow&>(window);
               Check("the enlarged picture from a picture link");
               ClickAt(window, *pictureWindow.butFullScrin, pictureWindow.butFullScrin->rect().center());
               EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == window.screen()->availableGeometry(); }));
               Check("the enlarged picture full screen");
               Key(window, Qt::Key_Escape);
               EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
             });
  Check("back on the viewing screen from the enlarged picture");
  const QPoint screen = ShowLink(page, "struct_picture.txt");
  WhileModal([&] { ClickAt(*Main, *page.viewport(), screen); },
             [this](SkinnedWindow& window) {
               auto* image = window.findChild<ImageView*>("imgView");
               ASSERT_TRUE(image);
               // Stored larger than the screen shows it: fitted, it is smaller than its own size.
               EXPECT_LT(image->Picture().width(), image->OrigWidth());
               EXPECT_LE(image->Picture().width(), image->width());
               Check("the picture screen");
               MaximizeAndRestore(window, "the picture screen");
               Key(window, Qt::Key_Escape);
             });
  Check("back on the viewing screen from the picture screen");
}

}  // namespace
}  // namespace remont::test
