// What the first screen does not show is built once that screen has been painted: the
// work waits for the paint, runs once, and runs sooner when the user or a command cannot
// wait; the viewing screen built that way gives its boxes in the order of a build of all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "common/DeferredDeletes.h"
#include "interpreter/ScreenFixture.h"
#include "shell/AfterFirstPaint.h"
#include "shell/MainWindow.h"
#include "support/Paths.h"

namespace remont::test {
namespace {

// Counts the window's paints and notes, for each event of the edit, whether the work
// had run by the time the edit got it.
class Watched : public QObject {
 public:
  explicit Watched(QWidget& window) : Edit(new QLineEdit(&window)) {
    window.resize(200, 100);
    window.installEventFilter(this);
    Edit->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched != Edit) ++Paints;
    if (watched == Edit && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
      EditSawWorkDone = Runs > 0;
    return false;
  }

  QLineEdit* Edit;
  int Paints = 0;
  int Runs = 0;
  int PaintsBeforeWork = -1;
  bool EditSawWorkDone = false;
};

class LaterWork : public ::testing::Test {
 protected:
  void SetUp() override {
    Window = std::make_unique<QWidget>();
    Seen = std::make_unique<Watched>(*Window);
    Later = new AfterFirstPaint(*Window, [this] {
      ++Seen->Runs;
      Seen->PaintsBeforeWork = Seen->Paints;
      if (Nested) Nested();
    });
  }
  void ShowAndWait() {
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Seen->Runs > 0; }, 3000));
  }

  std::unique_ptr<QWidget> Window;
  std::unique_ptr<Watched> Seen;
  AfterFirstPaint* Later = nullptr;
  std::function<void()> Nested;
};

TEST_F(LaterWork, RunsOnceTheFirstPaintIsDoneAndNeverAgain) {
  QCoreApplication::processEvents();
  EXPECT_EQ(Seen->Runs, 0) << "not before the window is shown";
  ShowAndWait();
  EXPECT_GE(Seen->PaintsBeforeWork, 1);
  Window->repaint();
  Window->hide();
  Window->show();
  QTest::qWait(50);
  Later->RunNow();
  EXPECT_EQ(Seen->Runs, 1);
}

// Input that comes before the paint finds the work done; the work runs once.
TEST_F(LaterWork, TheFirstInputRunsTheWorkBeforeItsTargetSeesIt) {
  const std::pair<const char*, std::function<void(QWidget*)>> inputs[] = {
      {"key", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }},
      {"click", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }},
  };
  for (const auto& [name, send] : inputs) {
    SetUp();
    send(Seen->Edit);
    EXPECT_EQ(Seen->Runs, 1) << name;
    EXPECT_TRUE(Seen->EditSawWorkDone) << name;
    ShowAndWait();
    EXPECT_EQ(Seen->Runs, 1) << name;
  }
}

TEST_F(LaterWork, InputDuringTheWorkDoesNotStartItAgain) {
  Nested = [this] { QTest::keyClick(Seen->Edit, Qt::Key_B); };
  Later->RunNow();
  Later->RunNow();
  EXPECT_EQ(Seen->Runs, 1);
  EXPECT_TRUE(Later->Started());
}

// A window whose painting is off is never painted; its work comes all the same.
TEST_F(LaterWork, AWindowShownButNeverPaintedGetsItsWorkAfterAWhile) {
  Window->setUpdatesEnabled(false);
  Window->show();
  QTest::qWait(AfterFirstPaint::kUnpaintedMs / 4);
  EXPECT_EQ(Seen->Runs, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Seen->Runs == 1; }, 4 * AfterFirstPaint::kUnpaintedMs));
  EXPECT_EQ(Seen->Paints, 0);
}

// The main window as the program starts it: the main menu built, the rest after it.
class LaterScreens : public ScreenFixture {
 protected:
  void TearDown() override {
    for (auto& window : Windows) window->close();
    Windows.clear();
    RunDeferredDeletes();
  }
  MainWindow& Make() { return *Windows.emplace_back(std::make_unique<MainWindow>(Context, Pack)); }
  // Built as the program builds it; others runs after the viewing screen, as the search
  // window is built there.
  MainWindow& Started(const std::function<void()>& others = {}) {
    MainWindow& main = Make();
    main.BuildMainScreen();
    main.BuildAfterFirstPaint(others);
    return main;
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& entry : Prompts.Log) texts.push_back(entry.Kind + ": " + AnsiToUtf8(entry.Text));
    return texts;
  }

  std::vector<std::unique_ptr<MainWindow>> Windows;
};

TEST_F(LaterScreens, BoxesComeInTheOrderOfABuildOfBothScreens) {
  Archive({{"struct_main.txt",
            "[frmMain]\ntype=form\ncaption=Меню\n[pnlGizmo]\ntype=gizmo\n"
            "[lblBroken]\ntype=label\ncaption=x\nleft=12px\n"},
           {"struct_show.txt", "[frmShow]\ntype=form\n[lblBroken]\ntype=label\ncaption=x\ntop=7cm\n"}});
  Make().BuildScreens();
  const std::vector<std::string> allAtOnce = Shown();
  ASSERT_GE(allAtOnce.size(), 3U);
  Prompts.Log.clear();

  MainWindow& main = Started([&] { Prompts.ShowMessage("the search window"); });
  const std::size_t beforePaint = Prompts.Log.size();
  EXPECT_EQ(main.ShowScreen, nullptr);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Prompts.Log.size() == allAtOnce.size() + 1; }));
  std::vector<std::string> expected = allAtOnce;
  expected.push_back("message: the search window");
  EXPECT_EQ(Shown(), expected);
  EXPECT_LT(beforePaint, allAtOnce.size()) << "the viewing screen's boxes come after the first paint";
  ASSERT_NE(main.ShowScreen, nullptr);
  EXPECT_EQ(main.CurrentPageIndex(), main.MainScreen->PageIndex());
}

// The sample manual: the focus and the screen shown are those of the first paint, and a
// key pressed before that paint opens the contents as it always did.
class SampleLaterScreens : public LaterScreens {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Pack.OpenArchive(AppDir() + "interface.dat"));
    Pack.BaseDir = AppDir();
  }
};

TEST_F(SampleLaterScreens, TheMainMenuKeepsItsFocusWhileTheRestIsBuilt) {
  MainWindow& main = Started();
  main.show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  ASSERT_EQ(main.ShowScreen, nullptr) << "built before the first paint";
  ASSERT_TRUE(QTest::qWaitFor([&] { return main.ShowScreen != nullptr; }));
  EXPECT_EQ(QApplication::focusWidget(), focused);
  EXPECT_EQ(main.CurrentPageIndex(), main.MainScreen->PageIndex());
  EXPECT_TRUE(Prompts.Log.empty());
}

TEST_F(SampleLaterScreens, EnterBeforeTheFirstPaintOpensTheContents) {
  MainWindow& main = Started();
  main.show();
  main.activateWindow();
  QTest::keyClick(main.windowHandle(), Qt::Key_Return);
  ASSERT_NE(main.ShowScreen, nullptr);
  EXPECT_EQ(main.CurrentPageIndex(), main.ShowScreen->PageIndex());
  EXPECT_TRUE(Prompts.Log.empty());
}

// Not the user: a command of the main menu's own, run before anything was painted.
TEST_F(SampleLaterScreens, AMainMenuCommandBeforeThePaintFindsTheViewingScreen) {
  MainWindow& main = Started();
  main.MainScreen->ExecuteActionText("go_main//html_resume*html_see*html\\intro\\vehicle.htm");
  ASSERT_NE(main.ShowScreen, nullptr);
  EXPECT_EQ(main.CurrentPageIndex(), main.ShowScreen->PageIndex());
  EXPECT_TRUE(Prompts.Log.empty());
}

}  // namespace
}  // namespace remont::test
