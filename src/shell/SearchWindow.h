#pragma once
// The search window exists from start to end and is shown without blocking the main
// window. It looks for a phrase in every page of the search index, in the contents
// tree's captions or in the page shown, and opens a result in the viewing screen.
#include <QPointer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/SkinnedWindow.h"
#include "search/PageSearch.h"
#include "search/WordIndex.h"
#include "support/ActionParser.h"
#include "support/Text.h"

class QProgressBar;
class QTimer;

namespace remont {

class ListBox;
class MainWindow;
class PageHitMarks;
class PageView;
class ScreenInterpreter;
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
  // The window's structure file asks for words in any form and ranked results.
  bool WordSearchOn() const;
  // The next or the previous hit marked on the page shown (F3, Shift+F3).
  void StepHits(bool forward);

  // The search screen's interpreter; none until the manual has a search screen.
  std::unique_ptr<ScreenInterpreter> SearchScreen;
  // Set for the whole of a search; cleared at its end or by the stop press.
  bool Searching = false;
  int PanelHeight = 0;
  // "caption=page", line i of the result list being entry i.
  StringList Results;
  std::string SearchPhrase;
  QPointer<QProgressBar> SearchProgress;
  // The word search's query and its results, entry i of Results being result i; ranked
  // results are listed as they come, not sorted.
  std::vector<QueryWord> Query;
  std::vector<WordResult> WordResults;
  bool Ranked = false;
  // The index's results not yet listed: ranked and added a share at a time, once the
  // first rows are on screen.
  std::optional<WordMatches> Matches;
  QTimer* MoreRows = nullptr;
  // Read on the first word search; none when the manual has no search index of words.
  std::optional<WordIndex> Index;
  PageHitMarks* HitMarks = nullptr;
  QTimer* TypingPause = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void PlaceBesideMain();
  // The scan of every page: the button stops it, the bar shows how far it is.
  PageScan StartScan();
  void EndScan();
  void SearchAllPages(const std::string& phrase);
  void SearchCurrentPage(const std::string& phrase);
  void SearchWords(const std::string& phrase);
  void StepCurrentPage(const std::string& phrase);
  void SetUpWordSearch(ListBox& list);
  void DescribeResults(ListBox& list);
  void FillSnippets();
  void AddMoreRows();
  void MarkHits(PageView& html);
  void TypedText();
  WordForms& Dictionary();
  void LookForIndex();
  PageView* ShownPage() const;
  void SetStatus(const std::string& text);
  void SetButtonCaption(const std::string& caption);
  // The first scope ticked; empty with none.
  std::string CheckedScope();
  ScreenInterpreter* ViewingScreen() const;

  MainWindow& Main;
  InterpreterContext& Context;
  // A search is on the stack: after a stop press until its scan has wound down.
  bool Running = false;
  bool IndexLooked = false;
  std::unique_ptr<WordForms> Forms;
  // The phrase whose hits the page shows.
  std::string MarkedPhrase;
  bool Placed = false;
};

}  // namespace remont
