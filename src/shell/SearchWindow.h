#pragma once
// The search window exists from start to end and is shown without blocking the main
// window. It looks for a phrase in every page of the search index, in the contents
// tree's captions or in the page shown, and opens a result in the viewing screen.
#include <QPointer>
#include <memory>
#include <string>

#include "controls/SkinnedWindow.h"
#include "support/ActionParser.h"
#include "support/Text.h"

class QProgressBar;

namespace remont {

class ScreenInterpreter;
class MainWindow;
struct InterpreterContext;

// The commands the search window's owner knows.
StringList SearchCommandNames();

class SearchWindow : public SkinnedWindow {
  Q_OBJECT
 public:
  SearchWindow(MainWindow& main, InterpreterContext& context);
  ~SearchWindow() override;

  // Builds the window from its structure file and binds the result list.
  void FormCreate();
  void FormShow();
  // False when the manual has no search screen (its structure file built no page).
  bool HasScreen() const;
  // Shown by the viewing screen: the results of the last search, the focus in the edit.
  void ShowSearch();

  void SearchAction(const ParsedAction& action);
  void FindWord(const ParsedAction& action);
  void EnableScopes(bool on);
  void ShowResults();
  void SetResultsPanel(bool visible);
  void ResultClick();
  void ResultDblClick();
  // A search over all pages ends after the page it is at, keeping what it found.
  void StopSearch();

  // The search screen's interpreter; none until the manual has a search screen.
  std::unique_ptr<ScreenInterpreter> SearchScreen;
  // Set for the whole of a search; cleared at its end or by the stop press.
  bool Searching = false;
  int PanelHeight = 0;
  // "caption=page", line i of the result list being entry i.
  StringList Results;
  std::string SearchPhrase;
  QPointer<QProgressBar> SearchProgress;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void PlaceBesideMain();
  void SearchAllPages(const std::string& phrase);
  void SearchCurrentPage(const std::string& phrase);
  void SetStatus(const std::string& text);
  void SetButtonCaption(const std::string& caption);
  // The first scope ticked; empty with none.
  std::string CheckedScope();
  ScreenInterpreter* ViewingScreen() const;

  MainWindow& Main;
  InterpreterContext& Context;
  // A search is on the stack: after a stop press until its scan has wound down.
  bool Running = false;
  bool Placed = false;
};

}  // namespace remont
