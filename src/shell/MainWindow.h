#pragma once
// The main window: it opens the archive, carries the main menu screen and the viewing
// screen, and owns the commands that concern the program as a whole.
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "controls/SkinnedWindow.h"
#include "support/ActionParser.h"
#include "support/Text.h"

namespace remont {

class AfterFirstPaint;
class ArchiveReader;
class ScreenInterpreter;
class SearchWindow;
struct InterpreterContext;

// The commands the owners of the main menu and viewing screens know.
StringList MainScreenCommandNames();
StringList ShowScreenCommandNames();

class MainWindow : public SkinnedWindow {
  Q_OBJECT
 public:
  MainWindow(InterpreterContext& context, ArchiveReader& pack);
  ~MainWindow() override;

  // Opens the archive and builds the main menu screen, the one the window opens on.
  void FormCreate();
  // The main menu screen, then the viewing screen; the main menu is the one shown.
  void BuildScreens();
  void BuildMainScreen();
  void BuildShowScreen();
  // The viewing screen, and then whatever others build, once the main menu has been
  // painted, or sooner when the user or a command needs them (BuildLaterNow).
  void BuildAfterFirstPaint(std::function<void()> others);
  void BuildLaterNow();
  bool Closing() const { return Closed; }
  void MainScreenAction(const ParsedAction& action);
  void ShowScreenAction(const ParsedAction& action);
  // The rows of the two handlers' tables.
  void GoMain(const ParsedAction& action);
  void GoMainMenu(const ParsedAction& action);
  void GoFind(const ParsedAction& action);
  void GoThesaurus(const ParsedAction& action);
  void About(const ParsedAction& action);

  // A page named from outside (the companion, the command line) on the viewing screen.
  void OpenPage(const std::string& name);
  // Shown, raised and given the focus, as a second start asks.
  void BringForward();

  std::unique_ptr<ScreenInterpreter> MainScreen;
  std::unique_ptr<ScreenInterpreter> ShowScreen;
  // The search window holds the search and its state; the modal windows hold their
  // interpreters and exist only while they are open.
  QPointer<SearchWindow> SearchForm;
  QPointer<SkinnedWindow> ThesaurusForm;
  QPointer<SkinnedWindow> AboutForm;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCloseQuery();

  InterpreterContext& Context;
  ArchiveReader& Pack;
  QPointer<AfterFirstPaint> Later;
  bool Closed = false;
};

}  // namespace remont
