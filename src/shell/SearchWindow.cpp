#include "shell/SearchWindow.h"

#include <QCollator>
#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "archive/ResourceLoader.h"
#include "controls/Button.h"
#include "controls/ContentsTree.h"
#include "controls/Label.h"
#include "controls/LineEdit.h"
#include "controls/ListBox.h"
#include "controls/ProgressBar.h"
#include "controls/RadioButton.h"
#include "controls/WindowFrame.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/OwnerCommands.h"
#include "interpreter/ScreenInterpreter.h"
#include "platform/QtText.h"
#include "search/PageSearch.h"
#include "shell/MainWindow.h"
#include "shell/ScreenOpening.h"
#include "shell/ShellTexts.h"
#include "views/PageView.h"

namespace remont {
namespace {

const OwnerCommands<SearchWindow>& SearchCommands() {
  static const OwnerCommands<SearchWindow> table{{"find_slovo", &SearchWindow::FindWord}};
  return table;
}

// Ignoring case, in the user's locale. Compared, not by sort keys: in the C locale Qt's
// keys keep the case.
void SortResults(StringList& results) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<std::pair<QString, std::string>> wide;
  wide.reserve(results.size());
  for (std::string& entry : results) wide.emplace_back(ToWide(entry), std::move(entry));
  std::stable_sort(wide.begin(), wide.end(),
                   [&](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
  results.clear();
  for (auto& [key, entry] : wide) results.push_back(std::move(entry));
}

// A title line of megabytes took the list half a minute to measure and paint; what a
// line of the list can show is kept, the rest marked.
std::string ShownCaption(const std::string& caption) {
  constexpr std::size_t kCaptionShown = 300;
  return caption.size() <= kCaptionShown ? caption : caption.substr(0, kCaptionShown) + "...";
}

// The scopes, in the order in which the first one ticked is taken.
constexpr const char* kScopeNames[] = {"radio_all", "radio_chap", "radio_curent"};

}  // namespace

StringList SearchCommandNames() { return SearchCommands().Names(); }

SearchWindow::SearchWindow(MainWindow& main, InterpreterContext& context) : Main(main), Context(context) {
  SetUpWindow(*this, "frmSearch", shell::SearchCaption(), QSize(367, 342));
}

// The screen goes before the window's controls do.
SearchWindow::~SearchWindow() { FreeScreen(SearchScreen); }

void SearchWindow::FormCreate() {
  OpenScreen(SearchScreen, *this, shell::SearchStructName(), Context,
             [this](const ParsedAction& action) { SearchAction(action); });
  ListBox* list = SearchScreen->Lookups().Get<ListBox>("list_rez");
  if (!list) return;
  ScreenInterpreter* screen = SearchScreen.get();
  // In place of the list's own double-click action.
  QObject::disconnect(list, &ListBox::DoubleClicked, screen, nullptr);
  connect(list, &QListWidget::itemClicked, screen, [this, screen] { screen->Guarded([this] { ResultClick(); }); });
  connect(list, &ListBox::DoubleClicked, screen, [this, screen] { screen->Guarded([this] { ResultDblClick(); }); });
}

bool SearchWindow::HasScreen() const { return SearchScreen && SearchScreen->Page(); }

void SearchWindow::showEvent(QShowEvent* event) {
  SkinnedWindow::showEvent(event);
  FormShow();
}

void SearchWindow::FormShow() {
  if (!SearchScreen) return;
  if (!Results.empty())
    ShowResults();
  else
    SetResultsPanel(false);
}

void SearchWindow::ShowSearch() {
  SetResultsPanel(!Results.empty());
  raise();
  activateWindow();
  SearchScreen->Activate();
  if (LineEdit* edit = SearchScreen->Lookups().Get<LineEdit>("edit_find")) edit->setFocus();
}

void SearchWindow::SearchAction(const ParsedAction& action) {
  RunOwnerCommand(SearchCommands(), *this, action, Context.Prompts);
}

void SearchWindow::FindWord(const ParsedAction&) {
  if (Searching) return StopSearch();
  if (Running) return;  // a stopped scan is still winding down
  SetStatus("");
  LineEdit* edit = SearchScreen->Lookups().Get<LineEdit>("edit_find");
  if (!edit) return;
  edit->setFocus();
  const std::string phrase = ToAnsi(edit->text());
  if (phrase.empty()) return SetStatus(shell::EnterTextStatus());
  EnableScopes(false);
  Searching = true;
  Running = true;
  Results.clear();
  SearchPhrase = phrase;
  const std::string scope = CheckedScope();
  if (scope == "radio_all") {
    SearchAllPages(phrase);
  } else if (scope == "radio_chap") {
    if (ScreenInterpreter* viewer = ViewingScreen())
      if (ContentsTree* tree = viewer->Lookups().Get<ContentsTree>("tree")) tree->SearchCaptions(phrase, Results);
  } else if (scope == "radio_curent") {
    SearchCurrentPage(phrase);
  }
  if (scope != "radio_curent") ShowResults();
  EnableScopes(true);
  Searching = false;
  Running = false;
}

void SearchWindow::StopSearch() {
  if (!Searching) return;
  Searching = false;
  SetButtonCaption(shell::FindButtonCaption());
  EnableScopes(true);
}

// Events are processed after each page: the stop press, a click in the list or the main
// window's closing reach the window while the scan runs.
void SearchWindow::SearchAllPages(const std::string& phrase) {
  SetButtonCaption(shell::StopButtonCaption());
  SearchProgress = SearchScreen->Lookups().Get<ProgressBar>("progress");
  PageScan scan;
  scan.LoadPage = [this](const std::string& page) { return LoadedResource(Context.Loader, page).Bytes(); };
  scan.Progress = [this](int done, int lines) {
    // The bar ends full at the last line.
    if (SearchProgress) {
      SearchProgress->setMaximum(lines);
      SearchProgress->setValue(done);
    }
    QCoreApplication::processEvents();
  };
  scan.Stopped = [this] { return !Searching; };
  const LoadedResource index(Context.Loader, "file.ind");
  Results = remont::SearchAllPages(index.Bytes(), phrase, scan);
  if (SearchProgress) SearchProgress->setValue(0);
  SetButtonCaption(shell::FindButtonCaption());
}

void SearchWindow::SearchCurrentPage(const std::string& phrase) {
  SetResultsPanel(false);
  ScreenInterpreter* viewer = ViewingScreen();
  PageView* html = viewer ? viewer->Lookups().Get<PageView>("html_see") : nullptr;
  if (html && !html->FindText(phrase)) SetStatus(shell::TextNotFoundStatus());
}

void SearchWindow::ShowResults() {
  ListBox* list = SearchScreen->Lookups().Get<ListBox>("list_rez");
  if (Results.empty()) {
    SetStatus(shell::TextNotFoundStatus());
    SetResultsPanel(false);
    return;
  }
  SetStatus("");
  SortResults(Results);
  if (list) {
    list->Clear();
    for (const std::string& entry : Results) {
      std::string page = entry;
      const std::string caption = CutToken(page, "=");
      list->AddItem(ShownCaption(caption), page);
    }
  }
  SetResultsPanel(true);
}

void SearchWindow::SetResultsPanel(bool visible) {
  QWidget* panel = SearchScreen ? SearchScreen->Lookups().GetControl("panel_results") : nullptr;
  if (panel) {
    if (visible) {
      SetSizeable(true);
      if (panel->isHidden()) resize(width(), height() + PanelHeight);
    } else if (!panel->isHidden()) {
      PanelHeight = panel->height();
      resize(width(), height() - PanelHeight);
      SetSizeable(false);
    }
    panel->setVisible(visible);
  }
  show();
  update();
}

// The list still shows the last search's lines while a new one refills the results.
void SearchWindow::ResultClick() {
  if (Running) return;
  ListBox* list = SearchScreen->Lookups().Get<ListBox>("list_rez");
  const int row = list ? list->currentRow() : -1;
  if (row < 0 || row >= static_cast<int>(Results.size())) return;
  ScreenInterpreter* viewer = ViewingScreen();
  PageView* html = viewer ? viewer->Lookups().Get<PageView>("html_see") : nullptr;
  if (!html) return;
  const std::string page = TextAfter(Results[static_cast<std::size_t>(row)], "=");
  html->LoadPage(page);
  html->FindText(SearchPhrase);
  html->SyncTree(page);
}

void SearchWindow::ResultDblClick() { close(); }

void SearchWindow::EnableScopes(bool on) {
  for (const char* name : kScopeNames)
    if (RadioButton* radio = SearchScreen->Lookups().Get<RadioButton>(name)) radio->setEnabled(on);
}

void SearchWindow::SetStatus(const std::string& text) {
  if (Label* status = SearchScreen->Lookups().Get<Label>("label_status")) status->SetCaption(text);
}

void SearchWindow::SetButtonCaption(const std::string& caption) {
  if (Button* button = SearchScreen->Lookups().Get<Button>("but_find")) button->setText(ToWide(caption));
}

std::string SearchWindow::CheckedScope() {
  for (const char* name : kScopeNames) {
    RadioButton* radio = SearchScreen->Lookups().Get<RadioButton>(name);
    if (radio && radio->isChecked()) return name;
  }
  return "";
}

ScreenInterpreter* SearchWindow::ViewingScreen() const { return Main.ShowScreen.get(); }

}  // namespace remont
