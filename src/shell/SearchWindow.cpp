#include "shell/SearchWindow.h"

#include <QCollator>
#include <QCoreApplication>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "archive/ResourceLoader.h"
#include "controls/Button.h"
#include "controls/ContentsTree.h"
#include "controls/ControlPlacement.h"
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
#include "search/WordSearch.h"
#include "shell/MainWindow.h"
#include "shell/ScreenOpening.h"
#include "shell/SearchResultDelegate.h"
#include "shell/ShellTexts.h"
#include "views/PageHitMarks.h"
#include "views/PageView.h"

namespace remont {
namespace {

// Between the search window and the main window's edge when it lies over the page.
constexpr int kPageMargin = 12;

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

// The search index of words that bma index writes beside "file.ind".
constexpr const char* kWordIndexName = "words.idx";
// Results follow typing once the query has this many letters, after this pause.
constexpr int kTypedLetters = 3;
constexpr int kTypingPauseMs = 300;
// Rows of ranked results listed at once after Enter (more than a screen holds), then per
// turn of the event loop.
constexpr std::size_t kFirstRows = 100;
constexpr std::size_t kRowsPerTurn = 2000;

int Letters(const QString& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); }));
}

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
  // A caption too long for the list ends in "…"; the list's hint shows it whole.
  list->setTextElideMode(Qt::ElideRight);
  if (WordSearchOn()) SetUpWordSearch(*list);
}

bool SearchWindow::WordSearchOn() const { return property("wordSearch").toBool(); }

void SearchWindow::SetUpWordSearch(ListBox& list) {
  HitMarks = new PageHitMarks(this);
  ScreenInterpreter* screen = SearchScreen.get();
  for (QWidget* window : {static_cast<QWidget*>(this), static_cast<QWidget*>(&Main)}) {
    auto* next = new QShortcut(QKeySequence(Qt::Key_F3), window);
    auto* back = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), window);
    connect(next, &QShortcut::activated, screen, [this, screen] { screen->Guarded([this] { StepHits(true); }); });
    connect(back, &QShortcut::activated, screen, [this, screen] { screen->Guarded([this] { StepHits(false); }); });
  }
  connect(list.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { FillSnippets(); });
  TypingPause = new QTimer(this);
  TypingPause->setSingleShot(true);
  TypingPause->setInterval(kTypingPauseMs);
  connect(TypingPause, &QTimer::timeout, screen, [this, screen] { screen->Guarded([this] { TypedText(); }); });
  MoreRows = new QTimer(this);
  MoreRows->setSingleShot(true);
  MoreRows->setInterval(0);
  connect(MoreRows, &QTimer::timeout, screen, [this, screen] { screen->Guarded([this] { AddMoreRows(); }); });
  if (LineEdit* edit = SearchScreen->Lookups().Get<LineEdit>("edit_find"))
    connect(edit, &QLineEdit::textEdited, TypingPause, qOverload<>(&QTimer::start));
}

bool SearchWindow::HasScreen() const { return SearchScreen && SearchScreen->Page(); }

// Opened the first time, beside the main window where the screen has room, else over
// the foot of its page: never over the tool bar and the contents the user works from.
void SearchWindow::PlaceBesideMain() {
  const QRect main = Main.frameGeometry();
  const QRect area = Main.screen()->availableGeometry();
  QRect place(QPoint(main.right() + 1, main.top()), size());
  if (!area.contains(place)) place.moveBottomRight(main.bottomRight() - QPoint(kPageMargin, kPageMargin));
  move(FitInWorkArea(place).topLeft());
}

void SearchWindow::showEvent(QShowEvent* event) {
  if (!std::exchange(Placed, true)) PlaceBesideMain();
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
  // A large index takes a moment to read: now, while the query is typed, not after Enter.
  if (WordSearchOn()) LookForIndex();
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
  Matches.reset();
  if (MoreRows) MoreRows->stop();
  SearchPhrase = phrase;
  const std::string scope = CheckedScope();
  Ranked = false;
  if (scope == "radio_all" && WordSearchOn()) {
    SearchWords(phrase);
  } else if (scope == "radio_all") {
    SearchAllPages(phrase);
  } else if (scope == "radio_chap") {
    if (ScreenInterpreter* viewer = ViewingScreen())
      if (ContentsTree* tree = viewer->Lookups().Get<ContentsTree>("tree")) tree->SearchCaptions(phrase, Results);
  } else if (scope == "radio_curent" && WordSearchOn()) {
    StepCurrentPage(phrase);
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
PageScan SearchWindow::StartScan() {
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
  return scan;
}

void SearchWindow::EndScan() {
  if (SearchProgress) SearchProgress->setValue(0);
  SetButtonCaption(shell::FindButtonCaption());
}

void SearchWindow::SearchAllPages(const std::string& phrase) {
  const PageScan scan = StartScan();
  const LoadedResource index(Context.Loader, "file.ind");
  Results = remont::SearchAllPages(index.Bytes(), phrase, scan);
  EndScan();
}

void SearchWindow::SearchCurrentPage(const std::string& phrase) {
  SetResultsPanel(false);
  ScreenInterpreter* viewer = ViewingScreen();
  PageView* html = viewer ? viewer->Lookups().Get<PageView>("html_see") : nullptr;
  if (html && !html->FindText(phrase)) SetStatus(shell::TextNotFoundStatus());
}

void SearchWindow::LookForIndex() {
  if (IndexLooked) return;
  IndexLooked = true;
  if (!Context.Loader.ResourceExists(kWordIndexName)) return;
  Index = WordIndex::Read(LoadedResource(Context.Loader, kWordIndexName).Bytes());
  // An index made before "file.ind" changed would miss its new lines: the pages are read.
  if (Index && Context.Loader.ResourceExists("file.ind") &&
      !Index->MadeFrom(LoadedResource(Context.Loader, "file.ind").Bytes()))
    Index.reset();
}

WordForms& SearchWindow::Dictionary() {
  if (!Forms) Forms = std::make_unique<WordForms>();
  return *Forms;
}

// With the index the results are there at once; without it every page is read, with the
// progress and the stop of the phrase scan.
void SearchWindow::SearchWords(const std::string& phrase) {
  LookForIndex();
  Query = ParseQuery(phrase, Dictionary());
  if (Index) {
    Matches = Index->Match(Query);
    WordResults = Matches->First(kFirstRows);
    if (WordResults.size() < Matches->Size()) MoreRows->start();
  } else {
    const PageScan scan = StartScan();
    const LoadedResource index(Context.Loader, "file.ind");
    WordResults = ScanWordPages(index.Bytes(), Query, Dictionary(), scan);
    EndScan();
  }
  for (const WordResult& r : WordResults) Results.push_back(r.Caption + "=" + r.Page);
  Ranked = true;
}

// Every hit of the words marked on the page shown; the same phrase again steps to the next.
void SearchWindow::StepCurrentPage(const std::string& phrase) {
  SetResultsPanel(false);
  PageView* html = ShownPage();
  if (!html) return;
  if (phrase != MarkedPhrase || !HitMarks->Marks(*html)) {
    Query = ParseQuery(phrase, Dictionary());
    MarkHits(*html);
    MarkedPhrase = phrase;
  } else {
    HitMarks->Step(true);
  }
  if (!HitMarks->Marks(*html)) SetStatus(shell::TextNotFoundStatus());
}

void SearchWindow::MarkHits(PageView& html) {
  QueryMatcher matcher(Query, Dictionary());
  HitMarks->Mark(html, FindWordHits(ToAnsi(html.document()->toPlainText()), matcher));
}

void SearchWindow::StepHits(bool forward) {
  if (PageView* html = ShownPage(); html && HitMarks->Marks(*html)) HitMarks->Step(forward);
}

void SearchWindow::TypedText() {
  LineEdit* edit = SearchScreen->Lookups().Get<LineEdit>("edit_find");
  if (Running || !edit || Letters(edit->text()) < kTypedLetters || CheckedScope() != "radio_all") return;
  // Without the index each search reads every page: typing would wait for it.
  LookForIndex();
  if (Index) FindWord({});
}

void SearchWindow::ShowResults() {
  ListBox* list = SearchScreen->Lookups().Get<ListBox>("list_rez");
  if (Results.empty()) {
    SetStatus(shell::TextNotFoundStatus());
    SetResultsPanel(false);
    return;
  }
  SetStatus("");
  if (!Ranked) SortResults(Results);
  if (list) {
    list->Clear();
    for (const std::string& entry : Results) {
      std::string page = entry;
      const std::string caption = CutToken(page, "=");
      list->AddItem(ShownCaption(caption), page);
    }
    if (WordSearchOn()) DescribeResults(*list);
  }
  SetResultsPanel(true);
  if (Ranked) FillSnippets();
}

// Ranked lines show their hits and snippet; others, the chapters', their caption alone.
void SearchWindow::DescribeResults(ListBox& list) {
  if (!Ranked) {
    if (qobject_cast<SearchResultDelegate*>(list.itemDelegate())) {
      list.itemDelegate()->deleteLater();
      list.setItemDelegate(new QStyledItemDelegate(&list));
    }
    return;
  }
  if (!qobject_cast<SearchResultDelegate*>(list.itemDelegate())) list.setItemDelegate(new SearchResultDelegate(&list));
  for (int row = 0; row < list.count() && row < static_cast<int>(WordResults.size()); ++row)
    list.item(row)->setData(SearchResultDelegate::kHitsRole, WordResults[std::size_t(row)].Hits);
}

// Snippets need their page read: only the lines in view get theirs, as they come in view.
void SearchWindow::FillSnippets() {
  ListBox* list = SearchScreen->Lookups().Get<ListBox>("list_rez");
  if (!Ranked || !list || list->count() == 0) return;
  const QModelIndex top = list->indexAt(QPoint(1, 1));
  const QModelIndex bottom = list->indexAt(QPoint(1, list->viewport()->height() - 1));
  const int first = top.isValid() ? top.row() : 0;
  const int last = std::min(bottom.isValid() ? bottom.row() : first + 30, list->count() - 1);
  QueryMatcher matcher(Query, Dictionary());
  for (int row = first; row <= last && row < static_cast<int>(WordResults.size()); ++row) {
    QListWidgetItem* item = list->item(row);
    if (item->data(SearchResultDelegate::kSnippetRole).isValid()) continue;
    const WordResult& result = WordResults[std::size_t(row)];
    const Snippet snippet = MakeSnippet(LoadedResource(Context.Loader, result.Page).Bytes(), result.Best, matcher);
    QVariantList marks;
    for (const auto& [at, length] : snippet.Marks) marks.push_back(QPoint(at, length));
    item->setData(SearchResultDelegate::kSnippetRole, ToWide(snippet.Text));
    item->setData(SearchResultDelegate::kMarksRole, marks);
    item->setToolTip(ToWide(result.Caption + "\n" + snippet.Text));
  }
}

void SearchWindow::AddMoreRows() {
  ListBox* list = SearchScreen->Lookups().Get<ListBox>("list_rez");
  if (!Matches || !list || list->count() != static_cast<int>(WordResults.size())) return;
  const std::vector<WordResult>& ranked = Matches->First(WordResults.size() + kRowsPerTurn);
  for (std::size_t row = WordResults.size(); row < ranked.size(); ++row) {
    const WordResult& r = ranked[row];
    WordResults.push_back(r);
    Results.push_back(r.Caption + "=" + r.Page);
    list->AddItem(ShownCaption(r.Caption), r.Page);
    list->item(static_cast<int>(row))->setData(SearchResultDelegate::kHitsRole, r.Hits);
  }
  if (WordResults.size() < Matches->Size()) MoreRows->start();
}

void SearchWindow::SetResultsPanel(bool visible) {
  QWidget* panel = SearchScreen ? SearchScreen->Lookups().GetControl("panel_results") : nullptr;
  if (panel) {
    if (visible) {
      SetSizeable(true);
      if (panel->isHidden()) {
        resize(width(), height() + PanelHeight);
        move(FitInWorkArea(geometry()).topLeft());  // grown, still whole on the screen
      }
    } else if (!panel->isHidden()) {
      PanelHeight = panel->height();
      resize(width(), height() - PanelHeight);
      SetSizeable(false);
    }
    panel->setVisible(visible);
    // The room it takes or gives back is laid out now, not at the next resize.
    Realign(panel->parentWidget());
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
  if (Ranked) {
    MarkHits(*html);
    MarkedPhrase = SearchPhrase;
  } else {
    html->FindText(SearchPhrase);
  }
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

PageView* SearchWindow::ShownPage() const {
  ScreenInterpreter* viewer = ViewingScreen();
  return viewer ? viewer->Lookups().Get<PageView>("html_see") : nullptr;
}

}  // namespace remont
