// Every window and screen of the sample manual's later parts, opened as the user opens it
// and closed with a real close, the event loop run until deferred deletions are done.
// Under the sanitized build each row runs as a process of its own with leak detection, so
// whatever a window leaves behind or touches after it is gone is reported by row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPrinterInfo>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "common/DeferredDeletes.h"
#include "controls/AnimatedPicture.h"
#include "controls/BarDiagram.h"
#include "controls/CheckTree.h"
#include "controls/LineEdit.h"
#include "controls/MediaControl.h"
#include "controls/MovieControl.h"
#include "interpreter/ScreenFixture.h"
#include "printing/GoToPageDialog.h"
#include "printing/HtmlPrintService.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/PrintStatusDialog.h"
#include "shell/AboutWindow.h"
#include "shell/MainWindow.h"
#include "shell/SearchWindow.h"
#include "shell/ThesaurusWindow.h"
#include "support/Paths.h"
#include "views/HtmlGrid.h"
#include "views/ImageView.h"
#include "views/PageView.h"
#include "views/PictureStrip.h"
#include "views/PictureWindow.h"
#include "views/SystemMedia.h"
#include "views/TextGrid.h"
#include "views/ViewFixture.h"

namespace remont::test {
namespace {

// The first modal window of type Window that comes up is looked at and then closed; it is
// remembered so the row can ask whether it is gone.
template <class Window>
class CloseWhenUp {
 public:
  explicit CloseWhenUp(std::function<void(Window&)> look) : Look(std::move(look)) {
    Poll.setInterval(20);
    QObject::connect(&Poll, &QTimer::timeout, [this] {
      auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
      if (!window || !window->isVisible()) return;
      Poll.stop();
      Up = true;
      Seen = window;
      // Nothing may be thrown through the event loop: a control not found is a failure.
      try {
        Look(*window);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
      if (Seen && Seen->isVisible()) Seen->close();
    });
    Poll.start();
  }
  bool Came() const { return Up; }
  bool Gone() const { return Up && !Seen; }

 private:
  std::function<void(Window&)> Look;
  QTimer Poll;
  bool Up = false;
  QPointer<Window> Seen;
};

// Beside the program, as the program finds it: names of disk files beside the program
// are then the names the archive holds.
std::string SampleArchive() { return AppDir() + "interface.dat"; }

// The rows below drive the fixture from outside: what they use is public.
class WindowLifetimes : public ScreenFixture {
 public:
  WindowLifetimes() {
    Context.Media = &Media;
    Context.Printing = &Printing;
    Context.Pictures = &Pictures;
  }

  void SetUp() override {
    ASSERT_TRUE(Pack.OpenArchive(SampleArchive()));
    Main = std::make_unique<MainWindow>(Context, Pack);
    Main->BuildScreens();
    Search = std::make_unique<SearchWindow>(*Main, Context);
    Search->FormCreate();
    Main->SearchForm = Search.get();
    Main->show();
  }

  void TearDown() override {
    Main->close();
    RunDeferredDeletes();
    EXPECT_TRUE(ErrorsShown().empty()) << ErrorsShown().front();
  }

  std::vector<std::string> ErrorsShown() const {
    std::vector<std::string> texts;
    for (const auto& shown : Prompts.Log)
      if (shown.Kind == "error" || shown.Kind == "message") texts.push_back(AnsiToUtf8(shown.Title + shown.Text));
    return texts;
  }

  // As «Содержание» on the main menu does: the viewing screen with its first page.
  void OpenContents() {
    QWidget* button = Main->findChild<QWidget*>("butContents");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(Main->CurrentPageIndex(), Main->ShowScreen->PageIndex());
  }

  PageView& Page() const { return *Main->ShowScreen->Lookups().Get<PageView>("html_see"); }

  // A modal screen of the sample manual that the action opens, its controls checked by
  // look; gone once closed.
  void ModalScreen(const char* action, const std::function<void(SkinnedWindow&)>& look) {
    CloseWhenUp<SkinnedWindow> screen(look);
    Main->MainScreen->ExecuteActionText(action);
    RunDeferredDeletes();
    EXPECT_TRUE(screen.Came());
    EXPECT_TRUE(screen.Gone());
  }

  SystemMedia Media;
  HtmlPrintService Printing{Context};
  RecordingShell Shell;
  PictureWindows Pictures{{Loader, Shell, Prompts, &Printing}};
  // Declared after the services: the windows go first.
  std::unique_ptr<MainWindow> Main;
  std::unique_ptr<SearchWindow> Search;
};

template <class T>
T& Child(QWidget& window, const char* name) {
  T* child = window.findChild<T*>(name);
  if (!child) throw std::runtime_error(std::string("no control ") + name);
  return *child;
}

void OpenSearchWindow(WindowLifetimes& t);
void Thesaurus(WindowLifetimes& t);
void About(WindowLifetimes& t);
void PrintPreview(WindowLifetimes& t);
void OpenPictureWindow(WindowLifetimes& t);
void PictureScreen(WindowLifetimes& t);
void MediaScreen(WindowLifetimes& t);
void WidgetsScreen(WindowLifetimes& t);

struct Opening {
  const char* Name;
  void (*Run)(WindowLifetimes&);
};

// Rows are named by their name, not their bytes.
[[maybe_unused]] void PrintTo(const Opening& row, std::ostream* out) { *out << row.Name; }

class EachWindow : public WindowLifetimes, public ::testing::WithParamInterface<Opening> {};

TEST_P(EachWindow, OpensAndClosesLeavingNothingBehind) {
  try {
    GetParam().Run(*this);
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  // No dialog of the print preview outlives it.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(qobject_cast<PrintStatusDialog*>(top)) << "a print status window is left";
    EXPECT_FALSE(qobject_cast<GoToPageDialog*>(top)) << "a go-to-page window is left";
    EXPECT_FALSE(qobject_cast<PictureWindow*>(top)) << "a picture window is left";
  }
}

INSTANTIATE_TEST_SUITE_P(SampleManual, EachWindow,
                         ::testing::Values(Opening{"Search", OpenSearchWindow}, Opening{"Thesaurus", Thesaurus},
                                           Opening{"About", About}, Opening{"PrintPreview", PrintPreview},
                                           Opening{"OpenPictureWindow", OpenPictureWindow},
                                           Opening{"PictureScreen", PictureScreen}, Opening{"MediaScreen", MediaScreen},
                                           Opening{"WidgetsScreen", WidgetsScreen}),
                         [](const ::testing::TestParamInfo<Opening>& row) { return row.param.Name; });

// The search window lives for the whole run: closing hides it.
void OpenSearchWindow(WindowLifetimes& t) {
  t.OpenContents();
  t.Main->ShowScreen->ExecuteActionText("go_find");
  ASSERT_TRUE(t.Search->isVisible());
  auto& edit = Child<LineEdit>(*t.Search, "edit_find");
  edit.setText(QStringLiteral("VIN"));
  QTest::keyClick(&edit, Qt::Key_Return);
  EXPECT_GT(Child<QListWidget>(*t.Search, "list_rez").count(), 0);
  t.Search->close();
  RunDeferredDeletes();
  EXPECT_FALSE(t.Search->isVisible());
}

template <class Window>
void OpenModalWindow(WindowLifetimes& t, const char* action, const char* control) {
  CloseWhenUp<Window> window([control](Window& w) { EXPECT_NE(w.template findChild<QWidget*>(control), nullptr); });
  t.Main->ShowScreen->ExecuteActionText(action);
  RunDeferredDeletes();
  EXPECT_TRUE(window.Came());
  EXPECT_TRUE(window.Gone());
}

void Thesaurus(WindowLifetimes& t) {
  t.OpenContents();
  OpenModalWindow<ThesaurusWindow>(t, "go_tesaurus", "html_see");
  EXPECT_FALSE(t.Main->ThesaurusForm);
}

void About(WindowLifetimes& t) {
  t.OpenContents();
  OpenModalWindow<AboutWindow>(t, "about", "butOk");
  EXPECT_FALSE(t.Main->AboutForm);
}

// The status window of the formatting comes and goes on its own; inside the preview the
// go-to-page dialog is opened as the program's prompts open it, and closed.
void PrintPreview(WindowLifetimes& t) {
  if (QPrinterInfo::defaultPrinterName().isEmpty()) GTEST_SKIP() << "no default printer";
  t.OpenContents();
  bool asked = false;
  CloseWhenUp<PrintPreviewWindow> preview([&asked](PrintPreviewWindow& form) {
    CloseWhenUp<GoToPageDialog> goPage([](GoToPageDialog& dialog) { EXPECT_NE(dialog.PageNum, nullptr); });
    EXPECT_FALSE(AskGoPage(&form, 1, 1));  // closed, not confirmed
    asked = goPage.Came();
    RunDeferredDeletes();
    EXPECT_TRUE(goPage.Gone());
  });
  t.Main->ShowScreen->ExecuteActionText("html_preview*html_see");
  RunDeferredDeletes();
  EXPECT_TRUE(preview.Came());
  EXPECT_TRUE(asked);
  EXPECT_TRUE(preview.Gone());
}

// As a click on the page's picture link does.
void OpenPictureWindow(WindowLifetimes& t) {
  t.OpenContents();
  CloseWhenUp<PictureWindow> picture([](PictureWindow& window) { EXPECT_NE(window.butFullScrin, nullptr); });
  emit t.Page().anchorClicked(QUrl(QStringLiteral("../pics/general_view.jpg")));
  RunDeferredDeletes();
  EXPECT_TRUE(picture.Came());
  EXPECT_TRUE(picture.Gone());
}

void PictureScreen(WindowLifetimes& t) {
  t.ModalScreen("form_show*struct_picture.txt",
                [](SkinnedWindow& screen) { EXPECT_FALSE(Child<ImageView>(screen, "imgView").Picture().isNull()); });
}

void MediaScreen(WindowLifetimes& t) {
  t.ModalScreen("form_show*struct_media.txt", [](SkinnedWindow& screen) {
    EXPECT_FALSE(Child<MediaControl>(screen, "medVideo").FileName().empty());
    EXPECT_NE(Child<AnimatedPicture>(screen, "gifFan").Movie(), nullptr);
    EXPECT_GT(Child<MovieControl>(screen, "fla").TotalFrames(), 0);
  });
}

void WidgetsScreen(WindowLifetimes& t) {
  t.ModalScreen("form_show*struct_widgets.txt", [](SkinnedWindow& screen) {
    EXPECT_GT(Child<CheckTree>(screen, "trxParts").topLevelItemCount(), 0);
    EXPECT_FALSE(Child<PictureStrip>(screen, "lstPics").Strip.Items.empty());
    EXPECT_NE(screen.findChild<HtmlGrid*>("htgSpec"), nullptr);
    EXPECT_GT(Child<TextGrid>(screen, "grdTorque").RowCount(), 0);
    EXPECT_FALSE(Child<BarDiagram>(screen, "dgmService").Bars().empty()) << "the data file beside the program";
  });
}

}  // namespace
}  // namespace remont::test
