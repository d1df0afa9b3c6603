/*
 * These tests drive the main menu and viewing screens with command text and check which page shows
 * and what was said. Each test gets a fresh MainWindow over a three-entry archive built in SetUp.
 * A command that a screen does not accept ends up as a message in Prompts.Log, so the log shows
 * both refusals and silence. The closing tests reuse the fixture, but click real buttons and then
 * run the deferred deletes.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "controls/Button.h"
#include "controls/PageStack.h"
#include "interpreter/ScreenFixture.h"
#include "shell/MainWindow.h"
#include "shell/ShellTexts.h"
#include "views/PageView.h"

namespace remont::test {
namespace {

class Screens : public ScreenFixture {
 protected:
  void SetUp() override {
    // The two buttons differ in what follows form_close: "exit" has nothing, "close_and_go" has
    // the argument 1 and a further command that must not run.
    Archive({{"struct_main.txt",
              "[frmMain]\ntype=form\ncaption=Меню\n"
              "[exit]\ntype=button\naction=form_close\n"
              "[close_and_go]\ntype=button\naction=form_close*1//test*a*b\n"},
             {"struct_show.txt", "[frmShow]\ntype=form\ncaption=Просмотр\n[html_see]\ntype=html\n"},
             {"a.htm", "<html><head><title>Страница</title></head><body>Текст</body></html>"}});
    Main = std::make_unique<MainWindow>(Context, Pack);
    Main->BuildScreens();
  }
  int Shown() const { return Main->CurrentPageIndex(); }
  // Keeps the "message" entries alone; a test that needs complete silence checks Prompts.Log
  // itself.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : Prompts.Log)
      if (shown.Kind == "message") texts.push_back(shown.Text);
    return texts;
  }

  std::unique_ptr<MainWindow> Main;
};

TEST_F(Screens, TheMainMenuScreenComesFirstAndTheViewingScreenIsPageP1) {
  EXPECT_EQ(Shown(), Main->MainScreen->PageIndex());
  EXPECT_NE(Main->ShowScreen->PageIndex(), Main->MainScreen->PageIndex());
  EXPECT_EQ(Main->Pages()->Page(Main->ShowScreen->PageIndex())->objectName(), "p1");
  EXPECT_TRUE(Prompts.Log.empty());
}

TEST_F(Screens, GoMainSwitchesAndRunsTheRestOnTheViewingScreen) {
  // Capitals work as well as small letters, and only the first "//" splits: what follows it
  // arrives as one text, its own "//" included.
  Main->MainScreen->ExecuteActionText("GO_MAIN//page_cmd*a.htm//next*x");
  EXPECT_EQ(Shown(), Main->ShowScreen->PageIndex());
  // The viewing screen does not know page_cmd either: its own handler shows the rest.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"page_cmd*a.htm//next*x"}));
}

TEST_F(Screens, GoMainLoadsThePageInTheViewingScreen) {
  Main->MainScreen->ExecuteActionText("go_main//html_load*html_see*a.htm");
  EXPECT_EQ(Shown(), Main->ShowScreen->PageIndex());
  PageView* view = Main->ShowScreen->Lookups().Get<PageView>("html_see");
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->CurrentFile().find("a.htm"), std::string::npos);
  EXPECT_TRUE(Prompts.Log.empty());
}

TEST_F(Screens, GoMainAloneRunsNothingElse) {
  Main->MainScreen->ExecuteActionText("go_main");
  EXPECT_EQ(Shown(), Main->ShowScreen->PageIndex());
  EXPECT_TRUE(Prompts.Log.empty());
}

TEST_F(Screens, GoMainMenuReturnsAndDropsTheRest) {
  Main->MainScreen->ExecuteActionText("go_main");
  // Had the rest run on the viewing screen, page_cmd would have left a message, as in the test
  // above.
  Main->ShowScreen->ExecuteActionText("go_main_menu//page_cmd*a.htm");
  EXPECT_EQ(Shown(), Main->MainScreen->PageIndex());
  EXPECT_TRUE(Prompts.Log.empty());
}

TEST_F(Screens, CommandsAHandlerDoesNotAcceptAreShownAsTheyCame) {
  Main->MainScreen->ExecuteActionText("go_main");
  Main->ShowScreen->ExecuteActionText("go_main//x");         // not accepted on the viewing screen
  Main->MainScreen->ExecuteActionText("go_main_menu*1//y");  // nor this on the main menu
  Main->MainScreen->ExecuteActionText("go_tesaurus");        // the viewing screen's alone
  EXPECT_EQ(Messages(), (std::vector<std::string>{"go_main//x", "go_main_menu*1//y", "go_tesaurus"}));
  // Still the page opened by the first go_main: none of the three refused commands switched it.
  EXPECT_EQ(Shown(), Main->ShowScreen->PageIndex());
}

TEST_F(Screens, ClosingFreesBothScreensAndTheArchive) {
  Main->close();
  EXPECT_FALSE(Main->MainScreen);
  EXPECT_FALSE(Main->ShowScreen);
  EXPECT_FALSE(Pack.IsOpen());
}

// The closing command runs on a screen that the closing lets go: the screen must last
// until its action is done, then go, and run nothing after the close.
struct ClosingButton {
  const char* Name;
  // The codes EndProgram must receive, in order; empty means it must not be called.
  std::vector<int> Exits;
};
void PrintTo(const ClosingButton& button, std::ostream* out) { *out << button.Name; }
class ClosingButtons : public Screens, public ::testing::WithParamInterface<ClosingButton> {};

TEST_P(ClosingButtons, TheScreenOutlivesItsActionAndThenGoes) {
  std::vector<int> exits;
  // Replaced after SetUp built the window, so the closing has to read it from Context when it
  // runs.
  Context.EndProgram = [&exits](int code) { exits.push_back(code); };
  Main->show();
  // Turns null when the screen is destroyed, which an empty Main->MainScreen alone would not
  // prove.
  QPointer<ScreenInterpreter> mainScreen = Main->MainScreen.get();
  Button* button = mainScreen->Lookups().Get<Button>(GetParam().Name);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  // No event loop runs here, so deletions left for later are carried out by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(exits, GetParam().Exits);
  EXPECT_FALSE(Main->isVisible());
  EXPECT_FALSE(Main->MainScreen);
  EXPECT_FALSE(mainScreen);
  EXPECT_TRUE(Messages().empty());
}

// The names become test name suffixes, so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, ClosingButtons,
                         ::testing::Values(ClosingButton{"exit", {0}}, ClosingButton{"close_and_go", {}}),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
}  // namespace remont::test
