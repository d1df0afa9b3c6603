/*
 * Looks for a phrase in one of three scopes and lists the hits in a panel that the window grows to
 * hold. FindSlovo starts a search or stops the one under way; hits gather in Results, which
 * ShowResults sorts and copies to the list, and a click on a row opens its page in the main
 * window's viewing screen. The scan over all pages processes events, so other handlers can run in
 * the middle of it: Searching tells it to go on, Running that its call has not yet returned.
 * FormCreate has to come before any search.
 */
#include "shell/TfrmSearch.h"

#include <QCollator>
#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "archive/Resources.h"
#include "controls/TSkButton.h"
#include "controls/TSkEditBox.h"
#include "controls/TSkLabel.h"
#include "controls/TSkListBox.h"
#include "controls/TSkProgressBar.h"
#include "controls/TSkRadioButton.h"
#include "controls/TSkTree.h"
#include "controls/TSkinForm.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/OwnerCommands.h"
#include "interpreter/TSkStract.h"
#include "platform/ErrorBoundary.h"
#include "platform/QtText.h"
#include "shell/PageSearch.h"
#include "shell/ShellTexts.h"
#include "shell/TfrmMain.h"
#include "views/TSkHtml.h"

namespace remont {
namespace {

// One table serves both SearchAction and SearchCommandNames, so a command added here is run and
// listed alike.
const TOwnerCommands<TfrmSearch>& SearchCommands() {
  static const TOwnerCommands<TfrmSearch> table{{"find_slovo", &TfrmSearch::FindSlovo}};
  return table;
}

// Ignoring case, in the user's locale. Compared, not by sort keys: in the C locale Qt's
// keys keep the case.
void SortResults(StringList& results) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<std::pair<QString, std::string>> wide;
  wide.reserve(results.size());
  // std::move is only a cast here: the string is emptied inside emplace_back, after ToWide has
  // read it. Each key is converted once, not at every comparison.
  for (std::string& entry : results) wide.emplace_back(ToWide(entry), std::move(entry));
  // Stable, so entries that differ only in case stay in the order in which they were found.
  std::stable_sort(wide.begin(), wide.end(),
                   [&](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
  results.clear();
  for (auto& [key, entry] : wide) results.push_back(std::move(entry));
}

// The scopes, in the order in which the first one ticked is taken.
constexpr const char* ScopeNames[] = {"radio_all", "radio_chap", "radio_curent"};

}  // namespace

StringList SearchCommandNames() { return SearchCommands().Names(); }

TfrmSearch::TfrmSearch(TfrmMain& main, InterpreterContext& context) : Main(main), Context(context) {
  setObjectName("frmSearch");
  setWindowTitle(ToWide(shell::SearchCaption()));
  resize(367, 342);
}

// The screen goes before the window's controls do.
TfrmSearch::~TfrmSearch() { FreeScreen(SearchStract); }

void TfrmSearch::FormCreate() {
  SearchStract = std::make_unique<TSkStract>(this, shell::SearchStructName(), Context);
  RunGuarded(Context.Prompts, [&] { SearchStract->LoadStructure(); });
  SearchStract->SetOwnerHandler([this](const RHelpAction& action) { SearchAction(action); });
  TSkListBox* list = SearchStract->Get<TSkListBox>("list_rez");
  if (!list) return;
  TSkStract* screen = SearchStract.get();
  // In place of the list's own double-click action.
  QObject::disconnect(list, &TSkListBox::DoubleClicked, screen, nullptr);
  // With screen as the context object, both connections end when the screen is destroyed, so no
  // click reaches a handler without it.
  connect(list, &QListWidget::itemClicked, screen, [this, screen] { screen->Guarded([this] { ResultClick(); }); });
  // This must follow the disconnect, which drops every DoubleClicked connection whose receiver is
  // screen and would take this one too.
  connect(list, &TSkListBox::DoubleClicked, screen, [this, screen] { screen->Guarded([this] { ResultDblClick(); }); });
}

// FormCreate leaves the interpreter set even when its structure did not load, so the page is what
// decides.
bool TfrmSearch::HasScreen() const { return SearchStract && SearchStract->Page(); }

void TfrmSearch::showEvent(QShowEvent* event) {
  TSkForm::showEvent(event);
  FormShow();
}

void TfrmSearch::FormShow() {
  if (!SearchStract) return;
  if (!Results.empty())
    ShowResults();
  else
    SetResultsPanel(false);
}

// The caller checks HasScreen first, as the interpreter is used here without a test.
// SetResultsPanel ends with show(), which opens a hidden window; raising and activating bring
// forward one that is already open.
void TfrmSearch::ShowSearch() {
  SetResultsPanel(!Results.empty());
  raise();
  activateWindow();
  SearchStract->Activate();
  if (TSkEditBox* edit = SearchStract->Get<TSkEditBox>("edit_find")) edit->setFocus();
}

void TfrmSearch::SearchAction(const RHelpAction& action) {
  RunOwnerCommand(SearchCommands(), *this, action, Context.Prompts);
}

void TfrmSearch::FindSlovo(const RHelpAction&) {
  // A second press arrives through the scan's event processing, inside the first call, and only
  // asks that call to end.
  if (Searching) return StopSearch();
  if (Running) return;  // a stopped scan is still winding down
  SetStatus("");
  TSkEditBox* edit = SearchStract->Get<TSkEditBox>("edit_find");
  if (!edit) return;
  edit->setFocus();
  const std::string phrase = ToAnsi(edit->text());
  // Leaves before the flags are set and Results is cleared, so an empty phrase keeps the previous
  // hits.
  if (phrase.empty()) return SetStatus(shell::EnterTextStatus());
  EnableScopes(false);
  Searching = true;
  Running = true;
  Results.clear();
  // Kept apart from the edit, whose text may change before a result is clicked.
  SearchPhrase = phrase;
  // With no scope ticked no branch below runs, Results stays empty and ShowResults reports that
  // nothing was found.
  const std::string scope = CheckedScope();
  if (scope == "radio_all") {
    SearchAllPages(phrase);
  } else if (scope == "radio_chap") {
    if (TSkStract* viewer = ViewingScreen())
      if (TSkTree* tree = viewer->Get<TSkTree>("tree")) tree->SearchCaptions(phrase, Results);
  } else if (scope == "radio_curent") {
    SearchCurrentPage(phrase);
  }
  // A search in the current page sets its own status and has no list to fill. A stopped scan does
  // come here and shows the hits it had.
  if (scope != "radio_curent") ShowResults();
  EnableScopes(true);
  Searching = false;
  Running = false;
}

// Running is left set: the scan is still on the stack, and FindSlovo clears it on return.
void TfrmSearch::StopSearch() {
  if (!Searching) return;
  Searching = false;
  SetButtonCaption(shell::FindButtonCaption());
  EnableScopes(true);
}

// Events are processed after each page: the stop press, a click in the list or the main
// window's closing reach the window while the scan runs.
void TfrmSearch::SearchAllPages(const std::string& phrase) {
  SetButtonCaption(shell::StopButtonCaption());
  SearchProgress = SearchStract->Get<TSkProgressBar>("progress");
  PageScan scan;
  scan.LoadPage = [this](const std::string& page) { return TPack(Context.Loader, page).Bytes(); };
  scan.Progress = [this](int done, int lines) {
    // The bar ends full at the last line.
    if (SearchProgress) {
      SearchProgress->setMaximum(lines);
      SearchProgress->setValue(done);
    }
    QCoreApplication::processEvents();
  };
  scan.Stopped = [this] { return !Searching; };
  const TPack index(Context.Loader, "file.ind");
  // The qualifier is needed: inside the class the plain name finds this member, which hides the
  // free function.
  Results = remont::SearchAllPages(index.Bytes(), phrase, scan);
  if (SearchProgress) SearchProgress->setValue(0);
  SetButtonCaption(shell::FindButtonCaption());
}

void TfrmSearch::SearchCurrentPage(const std::string& phrase) {
  SetResultsPanel(false);
  TSkStract* viewer = ViewingScreen();
  TSkHtml* html = viewer ? viewer->Get<TSkHtml>("html_see") : nullptr;
  if (html && !html->FindText(phrase)) SetStatus(shell::TextNotFoundStatus());
}

void TfrmSearch::ShowResults() {
  TSkListBox* list = SearchStract->Get<TSkListBox>("list_rez");
  if (Results.empty()) {
    SetStatus(shell::TextNotFoundStatus());
    SetResultsPanel(false);
    return;
  }
  SetStatus("");
  // Results itself is sorted, not a copy, because ResultClick uses the list row as an index into
  // it.
  SortResults(Results);
  if (list) {
    list->Clear();
    for (const std::string& entry : Results) {
      std::string page = entry;
      // Takes the caption off the front and leaves the page name: "Pump=pump.htm" becomes the item
      // "Pump" with "pump.htm" as its page.
      const std::string caption = CutToken(page, "=");
      list->AddItem(caption, page);
    }
  }
  SetResultsPanel(true);
}

// The window shrinks and grows by the panel's height: at 342 with a panel of 150, hiding stores
// 150 and leaves 192, and showing returns to 342. Testing isHidden keeps repeated calls from
// resizing twice. isVisible would not do, as it is also false for a shown panel in a hidden
// window.
void TfrmSearch::SetResultsPanel(bool visible) {
  QWidget* panel = SearchStract ? SearchStract->GetControl("panel_results") : nullptr;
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
void TfrmSearch::ResultClick() {
  if (Running) return;
  TSkListBox* list = SearchStract->Get<TSkListBox>("list_rez");
  const int row = list ? list->currentRow() : -1;
  if (row < 0 || row >= static_cast<int>(Results.size())) return;
  TSkStract* viewer = ViewingScreen();
  TSkHtml* html = viewer ? viewer->Get<TSkHtml>("html_see") : nullptr;
  if (!html) return;
  const std::string page = TextAfter(Results[static_cast<std::size_t>(row)], "=");
  html->LoadPage(page);
  // Comes after LoadPage, so that the phrase is sought in the page just opened.
  html->FindText(SearchPhrase);
  html->SyncTree(page);
}

// The first click of the pair has already opened the page through ResultClick, so only closing is
// left.
void TfrmSearch::ResultDblClick() { close(); }

void TfrmSearch::EnableScopes(bool on) {
  for (const char* name : ScopeNames)
    if (TSkRadioButton* radio = SearchStract->Get<TSkRadioButton>(name)) radio->setEnabled(on);
}

void TfrmSearch::SetStatus(const std::string& text) {
  if (TSkLabel* status = SearchStract->Get<TSkLabel>("label_status")) status->SetCaption(text);
}

void TfrmSearch::SetButtonCaption(const std::string& caption) {
  if (TSkButton* button = SearchStract->Get<TSkButton>("but_find")) button->setText(ToWide(caption));
}

std::string TfrmSearch::CheckedScope() {
  for (const char* name : ScopeNames) {
    TSkRadioButton* radio = SearchStract->Get<TSkRadioButton>(name);
    if (radio && radio->isChecked()) return name;
  }
  return "";
}

// Null until the main window has built its screens, so callers test it; it is asked for anew each
// time, not stored.
TSkStract* TfrmSearch::ViewingScreen() const { return Main.ShowStract.get(); }

}  // namespace remont
