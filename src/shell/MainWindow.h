#pragma once
// The main window: it opens the archive, carries the main menu screen and the viewing
// screen, and owns the commands that concern the program as a whole.
#include <QPointer>
#include <memory>
#include <string>

#include "controls/SkinnedWindow.h"
#include "support/ActionParser.h"
#include "support/Text.h"

namespace remont {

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

  // Opens the archive and builds the screens.
  void FormCreate();
  void BuildScreens();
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
  bool Closed = false;
};

}  // namespace remont
