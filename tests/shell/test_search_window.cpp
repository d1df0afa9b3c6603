// The search window driven as a person drives it: a phrase typed into its box, a scope
// ticked, the button pressed, a result clicked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>

#include "common/TypeText.h"
#include "controls/Button.h"
#include "controls/ContentsTree.h"
#include "controls/Label.h"
#include "controls/LineEdit.h"
#include "controls/ListBox.h"
#include "controls/RadioButton.h"
#include "controls/WindowFrame.h"
#include "interpreter/ScreenFixture.h"
#include "search/WordIndex.h"
#include "shell/MainWindow.h"
#include "shell/SearchResultDelegate.h"
#include "shell/SearchWindow.h"
#include "views/PageView.h"

namespace remont::test {
namespace {

using PageFiles = std::vector<std::pair<std::string, std::string>>;

// The section names become the object names by which Control finds the widgets, and master hangs a
// control on a panel. The box and the button share one action, so Enter and a press start the same
// search. Some tests replace "height=342\n" or the [panel_results] lines in a copy of this text.
// Both must stay in it letter for letter: otherwise std::string::find gives npos and replace
// throws.
const char* const kSearchStruct =
    "[frmSearch]\ntype=form\nwidth=367\nheight=342\n"
    "[pnlQuery]\ntype=panel\nalign=top\nheight=150\n"
    "[edit_find]\ntype=edit_box\nmaster=pnlQuery\naction=find_slovo\nleft=10\ntop=10\nwidth=200\nheight=24\n"
    "[but_find]\ntype=button\nmaster=pnlQuery\ncaption=Искать\naction=find_slovo\n"
    "left=220\ntop=10\nwidth=80\nheight=24\n"
    "[radio_all]\ntype=r_button\nmaster=pnlQuery\ncaption=Все\ncheck=1\n"
    "left=10\ntop=40\nwidth=200\nheight=20\n"
    "[radio_chap]\ntype=r_button\nmaster=pnlQuery\ncaption=Разделы\nleft=10\ntop=60\nwidth=200\nheight=20\n"
    "[radio_curent]\ntype=r_button\nmaster=pnlQuery\ncaption=Страница\n"
    "left=10\ntop=80\nwidth=200\nheight=20\n"
    "[label_status]\ntype=label\nmaster=pnlQuery\nleft=10\ntop=104\nwidth=200\nheight=18\n"
    "[progress]\ntype=progress_bar\nmaster=pnlQuery\nleft=10\ntop=128\nwidth=200\nheight=10\n"
    "[panel_results]\ntype=panel\nalign=client\n"
    "[list_rez]\ntype=list_box\nmaster=panel_results\nalign=client\n";

std::string Page(const std::string& body) { return "<html><body>" + body + "</body></html>"; }

// A test first changes SearchStruct or RawFiles if it needs to, then calls Build once, and from
// there on works through Find, ClickResult and the readers of what the window shows. Changes made
// after Build reach nothing, because the archive is already written and the screens are built from
// it.
class SearchWindowTest : public ScreenFixture {
 protected:
  // The screens, a search screen and, given here, the pages, "file.ind" and the contents.
  void Build(PageFiles files) {
    files.push_back({"struct_main.txt", "[frmMain]\ntype=form\n"});
    files.push_back({"struct_show.txt",
                     "[frmShow]\ntype=form\n[tree]\ntype=tree\nalign=left\nload=contents.txt\n"
                     "action=html_load*html_see*insert\n[html_see]\ntype=html\nalign=client\nlink_tree=tree\n"});
    files.push_back({"struct_search.txt", SearchStruct});
    // A test that brings its own contents keeps them. The others get a single chapter, so that the
    // tree's load=contents.txt has something to read.
    if (std::none_of(files.begin(), files.end(), [](const auto& f) { return f.first == "contents.txt"; }))
      files.push_back({"contents.txt", "Страница;a.htm\r\n"});
    std::vector<ArchiveItem> items;
    // Texts go through c_str and so end at the first zero byte. That suits the page and structure
    // files but not binary data, which is why RawFiles is added by a loop of its own.
    for (const auto& [name, text] : files) items.push_back({name, Ansi(text.c_str()), 0});
    for (const auto& [name, bytes] : RawFiles) items.push_back({name, bytes, 0});
    // A gtest ASSERT returns from the function it stands in, so Build has to return void.
    ASSERT_TRUE(Pack.OpenArchive(Folder.Write("interface.dat", BuildArchive(items))));
    Main = std::make_unique<MainWindow>(Context, Pack);
    Main->BuildScreens();
    Search = std::make_unique<SearchWindow>(*Main, Context);
    Search->FormCreate();
    // The main window must know the search window before go_find runs, since the same command is
    // used later to show a closed window again. Build therefore ends with the window open and
    // nothing searched yet.
    Main->SearchForm = Search.get();
    Main->ShowScreen->ExecuteActionText("go_find");
  }

  template <class T>
  T& Control(const char* name) {
    // Both the name and the type must match. A panel is asked for as a plain QWidget, because its
    // visibility is all the tests read.
    T* control = Search->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }
  PageView& View() { return *Main->findChild<PageView*>("html_see"); }

  // Ticks the scope, types the phrase over the old one and presses the button.
  void Find(const QString& phrase, const char* scope = "radio_all") {
    RadioButton& radio = Control<RadioButton>(scope);
    // Without a position QTest clicks the centre, x = 100 in a control 200 wide, which can lie
    // beyond a short caption. Six pixels from the left edge does not depend on the caption's
    // length.
    QTest::mouseClick(&radio, Qt::LeftButton, {}, QPoint(6, radio.height() / 2));
    LineEdit& edit = Control<LineEdit>("edit_find");
    // The box keeps the phrase of the last search. It is emptied with a key of its own because an
    // empty phrase types nothing that would replace the selection.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    TypeText(&edit, phrase);
    // A scan of the pages runs inside this click, handling events between pages, so its list is
    // complete when Find returns. A long list from the word index may still be filling then.
    QTest::mouseClick(&Control<Button>("but_find"), Qt::LeftButton);
  }

  std::vector<std::string> Listed() {
    std::vector<std::string> lines;
    QListWidget& list = Control<ListBox>("list_rez");
    for (int i = 0; i < list.count(); ++i) lines.push_back(list.item(i)->text().toStdString());
    return lines;
  }
  std::string Status() { return Control<Label>("label_status").text().toStdString(); }
  // isHidden reads the panel's own flag, whereas isVisible would also be false whenever the window
  // around it is closed.
  bool ResultsShown() { return !Control<QWidget>("panel_results").isHidden(); }
  std::string Caption() { return Control<Button>("but_find").text().toStdString(); }

  void ClickResult(int row) {
    QListWidget& list = Control<ListBox>("list_rez");
    // visualItemRect answers in the viewport's coordinates, so the viewport gets the click and not
    // the list. The row has to be scrolled into view first.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
  }

  std::unique_ptr<MainWindow> Main;
  std::unique_ptr<SearchWindow> Search;
  std::string SearchStruct = kSearchStruct;
  // Stored as they are, not as UTF-8 text.
  PageFiles RawFiles;
};

// ---- Over all pages: what is found and how it is listed -------------------------------

struct AllPagesCase {
  // Becomes part of the gtest name, so it may hold only letters and digits and must differ from
  // case to case.
  const char* Name;
  PageFiles Pages;  // with "file.ind"
  const char* Phrase;
  std::vector<std::string> Listed;
};
// gtest finds this by argument lookup, so it must stay in the namespace of AllPagesCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const AllPagesCase& row, std::ostream* out) { *out << row.Name; }
class AllPagesSearch : public SearchWindowTest, public ::testing::WithParamInterface<AllPagesCase> {};

TEST_P(AllPagesSearch, ListsWhatThePagesHold) {
  Build(GetParam().Pages);
  Find(QString::fromUtf8(GetParam().Phrase));
  EXPECT_EQ(Listed(), GetParam().Listed);
  EXPECT_EQ(ResultsShown(), !GetParam().Listed.empty());
  EXPECT_EQ(Status(), GetParam().Listed.empty() ? "Текст не найден" : "");
  EXPECT_EQ(Caption(), "Искать");
  // The streamed part is evaluated only when the check fails, that is, when Log has an entry for
  // front() to return.
  EXPECT_TRUE(Prompts.Log.empty()) << Prompts.Log.front().Text;
}

// Only the first page holds the word the two cases look for. The second shows that an entry of
// "file.ind" without a match stays out of the list.
const PageFiles kTwice = {{"a.htm", Page("<p>Тормозные колодки</p>")}, {"b.htm", Page("<p>Диски</p>")}};

// Each line of "file.ind" is page#:#caption. In the first case A.HTM with КОЛОДКИ is met first,
// and a.htm with Колодки equals it when case is ignored, so one line remains, spelled КОЛОДКИ. In
// the second the captions differ and both stay. The long title of 100000 letters is listed as its
// first 300 and three dots.
INSTANTIATE_TEST_SUITE_P(
    SearchWindowTest, AllPagesSearch,
    ::testing::Values(
        // Read from the last line: the first of equal entries found is kept.
        AllPagesCase{"TheSamePageUnderOneCaptionTwiceIsOneResult",
                     {kTwice[0], kTwice[1], {"file.ind", "a.htm#:#Колодки\r\nb.htm#:#Другое\r\nA.HTM#:#КОЛОДКИ\r\n"}},
                     "колодки",
                     {"КОЛОДКИ"}},
        AllPagesCase{"TheSamePageUnderTwoCaptionsIsTwoResults",
                     {kTwice[0], {"file.ind", "a.htm#:#Колодки\r\na.htm#:#Тормоза\r\n"}},
                     "колодки",
                     {"Колодки", "Тормоза"}},
        AllPagesCase{"APhraseAcrossAnInlineTagIsFound",
                     {{"a.htm", Page("hello <b>world</b>")},
                      {"b.htm", Page("<p>hello</p><p>world</p>")},
                      {"file.ind", "a.htm#:#A\r\nb.htm#:#B\r\n"}},
                     "hello world",
                     {"A"}},
        AllPagesCase{"ALineBreakInsideARunIsASpace",
                     {{"a.htm", Page("<p>hello\r\nworld</p>")},
                      {"b.htm", Page("<p>hello world</p>")},
                      {"c.htm", Page("<p>helloworld</p>")},
                      {"file.ind", "a.htm#:#A\r\nb.htm#:#B\r\nc.htm#:#C\r\n"}},
                     "hello world",
                     {"A", "B"}},
        AllPagesCase{"CaseDoesNotMatterInCyrillicEither",
                     {{"a.htm", Page("<p>СНЯТИЕ Головки</p>")}, {"file.ind", "a.htm#:#Головка\r\n"}},
                     "сНЯТИЕ гОЛОВКИ",
                     {"Головка"}},
        AllPagesCase{"AnEntityMatchesItsCharacter",
                     {{"a.htm", Page("<p>зазор &lt; 0,2 мм</p>")}, {"file.ind", "a.htm#:#Зазор\r\n"}},
                     "зазор < 0,2",
                     {"Зазор"}},
        AllPagesCase{"ResultsAreListedByCaptionIgnoringCase",
                     {{"a.htm", Page("<p>масло</p>")},
                      {"file.ind", "a.htm#:#гамма\r\na.htm#:#Бета\r\na.htm#:#альфа\r\na.htm#:#Delta\r\n"}},
                     "масло",
                     {"Delta", "альфа", "Бета", "гамма"}},
        // A title of megabytes took the list half a minute to lay out.
        AllPagesCase{"AVeryLongTitleIsListedCut",
                     {{"a.htm", Page("<p>масло</p>")}, {"file.ind", "a.htm#:#" + std::string(100000, 'T') + "\r\n"}},
                     "масло",
                     {std::string(300, 'T') + "..."}}),
    [](const auto& row) { return std::string(row.param.Name); });

// ---- Empty phrases, the compact window ----------------------------------------------------

TEST_F(SearchWindowTest, AnEmptyPhraseAsksForTextInEveryScopeAndSearchesNothing) {
  // The page exists and could be searched, so an empty result comes from the empty phrase and not
  // from an empty manual.
  Build({{"a.htm", Page("<p>x</p>")}, {"file.ind", "a.htm#:#A\r\n"}});
  for (const char* scope : {"radio_all", "radio_chap", "radio_curent"}) {
    Find("", scope);
    EXPECT_EQ(Status(), "Введите текст") << scope;
  }
  EXPECT_FALSE(ResultsShown());
  EXPECT_TRUE(Prompts.Log.empty());
}

TEST_F(SearchWindowTest, TheWindowIsCompactUntilThereIsSomethingToList) {
  Build({{"a.htm", Page("<p>масло</p>")}, {"file.ind", "a.htm#:#A\r\n"}});
  // Taken before the first search, while the results panel is still hidden; the later heights are
  // measured against it.
  const int compact = Search->height();
  EXPECT_FALSE(ResultsShown());
  EXPECT_FALSE(Search->Skin()->Dragging.Sizeable);
  Find("масло");
  EXPECT_TRUE(ResultsShown());
  EXPECT_TRUE(Search->Skin()->Dragging.Sizeable);
  // Showing the results makes the window taller by exactly PanelHeight, and a search that finds
  // nothing takes the same amount away again.
  EXPECT_EQ(Search->height(), compact + Search->PanelHeight);
  Find("нет такого");
  EXPECT_EQ(Search->height(), compact);
}

// Where every control of the window stands, in the window's coordinates.
std::map<std::string, QRect> Layout(QWidget& window) {
  // mapTo brings controls nested in panels to the window's own coordinates, so a panel that moved
  // shows up in its children too. Controls that share a name share one entry, and the last one
  // visited wins.
  std::map<std::string, QRect> places;
  for (QWidget* w : window.findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && !w->isHidden())
      places[w->objectName().toStdString()] = QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
  return places;
}

// The parameter is the align value of the results panel. A panel that fills the rest and one that
// sticks to the bottom must both return to their old place.
class SearchLayout : public SearchWindowTest, public ::testing::WithParamInterface<const char*> {};

// A search of the page shown hides the results; the next one over all pages shows them
// where they were, and so does the window shown again.
TEST_P(SearchLayout, ComesBackAfterTheCurrentPagesSearchHidTheResults) {
  const std::string client = "[panel_results]\ntype=panel\nalign=client\n";
  // The panel also gets a height of its own, because align=bottom, unlike client, does not take
  // its height from the space left over.
  SearchStruct.replace(SearchStruct.find(client), client.size(),
                       "[panel_results]\ntype=panel\nheight=120\nalign=" + std::string(GetParam()) + "\n");
  Build({{"a.htm", Page("<p>масло</p>")}, {"file.ind", "a.htm#:#A\r\n"}});
  // The radio_curent scope searches the page in the viewing screen, so one has to be loaded there
  // before the second search.
  Main->ShowScreen->ExecuteActionText("html_load*html_see*a.htm");
  Find("масло");
  const auto first = Layout(*Search);
  // Makes sure the results were in the first layout. Two layouts without the list could be equal
  // and prove nothing.
  ASSERT_TRUE(first.count("list_rez"));
  Find("масло", "radio_curent");
  EXPECT_FALSE(ResultsShown());
  Find("масло");
  EXPECT_EQ(Layout(*Search), first);
  Search->close();
  Main->ShowScreen->ExecuteActionText("go_find");
  EXPECT_EQ(Layout(*Search), first);
}

INSTANTIATE_TEST_SUITE_P(SearchWindowTest, SearchLayout, ::testing::Values("client", "bottom"));

TEST_F(SearchWindowTest, ACaptionTooLongForTheListEndsInAnEllipsisAndShowsWholeOnHover) {
  // At 72 characters the caption is too wide for a window 367 wide, yet well under the 300 at
  // which a line is cut, so the hint can be compared with the whole of it.
  const std::string caption = "Замена ремня привода газораспределительного механизма и натяжного ролика";
  Build({{"a.htm", Page("<p>масло</p>")}, {"file.ind", "a.htm#:#" + caption + "\r\n"}});
  Find("масло");
  ListBox& list = Control<ListBox>("list_rez");
  EXPECT_EQ(list.textElideMode(), Qt::ElideRight);
  const auto hint = list.FullLineHint(list.visualItemRect(list.item(0)).center());
  // The hint can be empty, so it is checked before it is dereferenced.
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->Text.toStdString(), caption);
}

// ---- Chapters and the page shown -----------------------------------------------------

TEST_F(SearchWindowTest, TheChapterSearchListsEveryMatchingCaptionSorted) {
  // The pages named here are not in the archive and "file.ind" is empty, so the results can come
  // only from the captions of the contents. The tab puts one chapter a level deeper, and it must
  // be found as well.
  Build({{"contents.txt",
          "Тормоза;b.htm\r\n\tСнятие колодок;c.htm\r\nКолодки;a.htm\r\nДвигатель;d.htm\r\n"
          "Колодки;a.htm\r\n"},
         {"file.ind", ""}});
  Find("КОЛОД", "radio_chap");
  // The match ignores case and may stand inside the caption, as in "Снятие колодок". The repeated
  // chapter is listed twice, whereas the search over all pages merges equal entries.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Колодки", "Колодки", "Снятие колодок"}));
}

TEST_F(SearchWindowTest, TheCurrentPageSearchFindsTheNextOccurrenceEachTime) {
  Build({{"a.htm", Page("<p>Масло, снова масло и ещё МАСЛО.</p>")}});
  Main->ShowScreen->ExecuteActionText("html_load*html_see*a.htm");
  std::vector<int> starts;
  // Find clicks the scope and types the word afresh each time, so the place to go on from has to
  // be the selection in the page and not anything in the box.
  for (int i = 0; i < 4; ++i) {
    Find("масло", "radio_curent");
    starts.push_back(View().textCursor().selectionStart());
  }
  // Counted in characters of the page's text: "Масло, " is 7 long and "снова " 6, which gives 13;
  // "масло и ещё " adds 12, which gives 25.
  EXPECT_EQ(starts, (std::vector<int>{0, 13, 25, 0}));  // after the last, from the top
  EXPECT_EQ(Status(), "");
  Find("тосол", "radio_curent");
  EXPECT_EQ(Status(), "Текст не найден");
  EXPECT_EQ(View().textCursor().selectionStart(), 0);  // the selection stays
  EXPECT_FALSE(ResultsShown());
}

// ---- Opening a result -------------------------------------------------------------------

TEST_F(SearchWindowTest, AClickOpensThePageInTheHiddenViewingScreenAndADoubleClickCloses) {
  // The page stands second in the contents, and the phrase is in its second paragraph. Neither the
  // chapter selected in the tree nor the place in the page can be right merely by being the first.
  Build({{"contents.txt", "Тормоза;b.htm\r\nДвигатель;a.htm\r\n"},
         {"a.htm", Page("<p>Ремень привода.</p><p>Натяжение ремня ГРМ.</p>")},
         {"b.htm", Page("<p>Колодки</p>")},
         {"file.ind", "b.htm#:#Тормоза\r\na.htm#:#Двигатель\r\n"}});
  Find("ремня ГРМ");
  ASSERT_EQ(Listed(), (std::vector<std::string>{"Двигатель"}));
  ClickResult(0);
  EXPECT_NE(View().CurrentFile().find("a.htm"), std::string::npos);
  EXPECT_EQ(View().textCursor().selectedText().toStdString(), "ремня ГРМ");
  // SelectedCaption holds the archive's encoding, so the expected text is converted with Ansi
  // before it is compared.
  EXPECT_EQ(Main->findChild<ContentsTree*>("tree")->SelectedCaption(), Ansi("Двигатель"));
  EXPECT_EQ(Main->CurrentPageIndex(), Main->MainScreen->PageIndex());  // not switched
  EXPECT_TRUE(Search->isVisible());
  QListWidget& list = Control<ListBox>("list_rez");
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
  EXPECT_FALSE(Search->isVisible());
  // Shown again, it lists the last results.
  Main->ShowScreen->ExecuteActionText("go_find");
  EXPECT_TRUE(Search->isVisible());
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Двигатель"}));
  EXPECT_TRUE(Prompts.Log.empty());
}

// ---- While a search over all pages runs ----------------------------------------------

class RunningSearch : public SearchWindowTest {
 protected:
  // Three pages that hold the phrase; the scan visits c, b, a.
  void SetUp() override {
    // "file.ind" is read from its last line up, which is why a scan stopped after one page has
    // found C and not A.
    Build({{"a.htm", Page("<p>масло</p>")},
           {"b.htm", Page("<p>масло</p>")},
           {"c.htm", Page("<p>масло</p>")},
           {"file.ind", "a.htm#:#A\r\nb.htm#:#B\r\nc.htm#:#C\r\n"}});
  }
  // work runs once, in the events processed after the first page.
  void FindWhileRunning(const std::function<void()>& work) {
    // The lambda holds work by reference, so it has to run before this function returns, that is,
    // inside Find. With Search as the context, Qt drops the call if the window is destroyed first.
    QTimer::singleShot(0, Search.get(), [&] {
      // Read before work runs, because work may stop the search and so change both.
      DuringScan = {Caption(), Control<RadioButton>("radio_all").isEnabled()};
      work();
    });
    Find("масло");
  }
  // The button's caption and whether the scopes can be ticked, as they were in the middle of the
  // scan.
  std::pair<std::string, bool> DuringScan;
};

TEST_F(RunningSearch, ASecondPressStopsAfterThePageAndKeepsWhatWasFound) {
  FindWhileRunning([this] { QTest::mouseClick(&Control<Button>("but_find"), Qt::LeftButton); });
  EXPECT_EQ(DuringScan, std::make_pair(std::string("Стоп"), false));
  // The press comes after page c, so its result is kept while b and a are never reached.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"C"}));
  EXPECT_EQ(Caption(), "Искать");
  EXPECT_TRUE(Control<RadioButton>("radio_all").isEnabled());
  EXPECT_FALSE(Search->Searching);
}

TEST_F(RunningSearch, AClickOnTheLastSearchsLinesDoesNothingWhileTheListIsRefilled) {
  // This search puts the lines in the list that the click during the next one is aimed at.
  Find("масло");
  ASSERT_EQ(Listed(), (std::vector<std::string>{"A", "B", "C"}));
  FindWhileRunning([this] { ClickResult(2); });
  // No page was opened at all: the view has been empty since Build, so even a page opened for a
  // moment would leave its name here.
  EXPECT_TRUE(View().CurrentFile().empty());
  EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(Prompts.Log.empty());
}

TEST_F(RunningSearch, ClosingTheMainWindowStopsTheScanFirst) {
  FindWhileRunning([this] { Main->close(); });
  EXPECT_FALSE(Main->ShowScreen);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"C"}));  // no page read from the closed archive
  EXPECT_TRUE(Prompts.Log.empty());
}

// ---- Words in any form, ranked ------------------------------------------------------

// The sample's way: the window asks for word search; with a parameter, the manual holds
// the index of words too.
class WordSearchWindow : public SearchWindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // 11 is the length of "height=342\n", which is put back with the new key after it, so
    // word_search lands in the section of the form itself.
    SearchStruct.replace(SearchStruct.find("height=342\n"), 11, "height=342\nword_search=1\n");
    // The order matters: the builder below takes a.htm from files[1], b.htm from files[2] and the
    // entries from files[3].
    PageFiles files = {{"contents.txt", "Насос;a.htm\r\nРемень;b.htm\r\n"},
                       {"a.htm", Page("<p>Снимите ремень ГРМ.</p>")},
                       {"b.htm", Page("<p>Ремень привода ГРМ.</p><p>Натяжение ремня.</p><p>Метки ГРМ.</p>")},
                       {"file.ind", "a.htm#:#Насос охлаждающей жидкости\r\nb.htm#:#Замена ремня ГРМ\r\n"}};
    if (GetParam()) {
      WordForms forms;
      WordIndexBuilder builder(forms);
      for (const auto& [caption, page] : IndexEntries(Ansi(files[3].second.c_str())))
        builder.AddPage(page, caption, Ansi((page == "a.htm" ? files[1].second : files[2].second).c_str()));
      // The index carries a hash of "file.ind", which must be taken from the same Ansi bytes that
      // Build stores. The index is binary, so it goes into RawFiles, and it has to be there before
      // Build packs the archive.
      RawFiles.push_back({"words.idx", builder.Finish(PageHash(Ansi(files[3].second.c_str())))});
    }
    Build(files);
  }
  QListWidgetItem& Item(int row) { return *Control<ListBox>("list_rez").item(row); }
  std::string SelectedText() { return View().textCursor().selectedText().toStdString(); }
  // In the main window, as a reader reading the page presses it.
  void PressF3(Qt::KeyboardModifiers modifiers = {}) {
    // Build left the search window open. The main window is brought to the front and waited for,
    // so that the key is pressed in an active window.
    Main->show();
    Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
    QTest::keyClick(&View(), Qt::Key_F3, modifiers);
  }
};

TEST_P(WordSearchWindow, ListsPagesRankedWithTheirHitsAndASnippet) {
  Find("ремень ГРМ");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Замена ремня ГРМ", "Насос охлаждающей жидкости"}));
  // Every form counts in the page's text: Ремень, ГРМ, ремня, ГРМ. The caption holds both words
  // too but adds nothing to the number.
  EXPECT_EQ(Item(0).data(SearchResultDelegate::kHitsRole).toInt(), 4);
  EXPECT_EQ(Item(1).data(SearchResultDelegate::kHitsRole).toInt(), 2);
  EXPECT_EQ(Item(1).data(SearchResultDelegate::kSnippetRole).toString().toStdString(), "Снимите ремень ГРМ.");
  // Each mark is a start and a length within the snippet. "Снимите " takes 8 characters, so
  // "ремень" is (8, 6), and after the space "ГРМ" is (15, 3).
  EXPECT_EQ(Item(1).data(SearchResultDelegate::kMarksRole).toList(), (QVariantList{QPoint(8, 6), QPoint(15, 3)}));
  EXPECT_NE(Item(0).toolTip().toStdString().find("Замена ремня ГРМ"), std::string::npos);
  EXPECT_TRUE(Prompts.Log.empty());
}

TEST_P(WordSearchWindow, OpensAPageWithEveryHitMarkedAndF3StepsThroughThem) {
  Find("ремень ГРМ");
  ClickResult(0);
  EXPECT_EQ(View().extraSelections().size(), 4);
  // The click itself selects the first hit, so four presses give five entries and the last is the
  // first hit again.
  std::vector<std::string> stepped{SelectedText()};
  for (int i = 0; i < 4; ++i) {
    PressF3();
    stepped.push_back(SelectedText());
  }
  EXPECT_EQ(stepped, (std::vector<std::string>{"Ремень", "ГРМ", "ремня", "ГРМ", "Ремень"}));  // round the end
  PressF3(Qt::ShiftModifier);
  EXPECT_EQ(SelectedText(), "ГРМ");
  // The text alone would not tell the two ГРМ apart. Going back from the first hit must reach the
  // last one on the page.
  EXPECT_EQ(View().textCursor().selectionStart(), View().toPlainText().lastIndexOf("ГРМ"));
  // The marks go with their page.
  Main->ShowScreen->ExecuteActionText("html_load*html_see*a.htm");
  // The new page holds both words as well, so marks or steps left over from the old search would
  // have something to show.
  PressF3();
  EXPECT_TRUE(View().extraSelections().isEmpty());
  EXPECT_FALSE(View().textCursor().hasSelection());
}

TEST_P(WordSearchWindow, TheCurrentPageScopeMarksAndStepsLikeF3) {
  Main->ShowScreen->ExecuteActionText("html_load*html_see*b.htm");
  Find("ремни", "radio_curent");
  // "ремни" itself is not on the page; the two hits are its other forms, Ремень and ремня.
  EXPECT_EQ(View().extraSelections().size(), 2);
  EXPECT_EQ(SelectedText(), "Ремень");
  Find("ремни", "radio_curent");
  EXPECT_EQ(SelectedText(), "ремня");
  Find("тосол", "radio_curent");
  EXPECT_EQ(Status(), "Текст не найден");
}

TEST_P(WordSearchWindow, ResultsFollowTypingOnceThereAreThreeLetters) {
  LineEdit& edit = Control<LineEdit>("edit_find");
  TypeText(&edit, "ре");
  // Half a second outlasts the pause after which typing starts a search, so an empty list means
  // that two letters are not enough, not that the search is still to come.
  QTest::qWait(500);
  EXPECT_TRUE(Listed().empty());
  // TypeText adds to what is in the box, which now reads "ремень".
  TypeText(&edit, "мень");
  QTest::qWait(500);
  // Without the index a pause would start a scan of every page: typing waits for Enter.
  EXPECT_EQ(Listed().size(), GetParam() ? 2u : 0u);
}

// Many results: the first rows at once, the rest as the event loop turns, all in the
// order of the whole ranking, each row opening its own page.
TEST_F(SearchWindowTest, ManyIndexedResultsAreListedInRankOrderAFirstShareAtOnce) {
  SearchStruct.replace(SearchStruct.find("height=342\n"), 11, "height=342\nword_search=1\n");
  PageFiles files;
  std::string fileInd;
  // The remainders vary the pages: n % 13 sets how often масло occurs, n % 3 whether the words
  // share a paragraph, and n % 37 repeats captions. For n = 14 the text is "масло ремень и ремня"
  // under "Стр 14"; for n = 13 масло is missing altogether.
  for (int n = 0; n < 260; ++n) {
    const std::string page = "p" + std::to_string(n) + ".htm";
    std::string body = "<p>";
    for (int i = 0; i < n % 13; ++i) body += "масло ";
    body += n % 3 ? "ремень и ремня" : "ремень</p><p>масло</p><p>ремня";
    files.push_back({page, Page(body + "</p>")});
    fileInd += page + "#:#Стр " + std::to_string(n % 37) + "\r\n";
  }
  // Added after the pages, so that page pN.htm stays at files[N]. The loop below relies on this
  // when it turns the name back into a position: "p14.htm" gives 14.
  files.push_back({"file.ind", fileInd});
  WordForms forms;
  WordIndexBuilder builder(forms);
  for (const auto& [caption, page] : IndexEntries(Ansi(fileInd.c_str())))
    builder.AddPage(page, caption, Ansi(files[std::size_t(std::stoi(page.substr(1)))].second.c_str()));
  const std::string bytes = builder.Finish(PageHash(Ansi(fileInd.c_str())));
  RawFiles.push_back({"words.idx", bytes});
  Build(files);
  // The expected order is asked of the index directly, with the same phrase the window is given,
  // so the test does not depend on how the ranking weighs the words.
  const auto ranked = WordIndex::Read(bytes)->Search(ParseQuery(Ansi("ремень масло"), forms));
  const int rows = static_cast<int>(ranked.size());
  ASSERT_GT(rows, 200);
  Find("ремень масло");
  ListBox& list = Control<ListBox>("list_rez");
  // Checked before the event loop turns again, while only the first share is in the list.
  EXPECT_LT(list.count(), rows);
  EXPECT_GT(list.count(), 20);
  // Runs the event loop until the remaining rows have arrived or the time allowed by Qt is over.
  QTRY_COMPARE(list.count(), rows);
  // Rows are compared by page because captions repeat every 37 pages. ASSERT ends the test at the
  // first wrong row instead of reporting each one after it.
  for (int row = 0; row < rows; ++row) ASSERT_EQ(list.ValueAt(row), ranked[std::size_t(row)].Page) << row;
  // Row 230 lies far below the visible part and came with a later share. Without scrolling, the
  // click would fall outside the viewport.
  list.scrollToItem(list.item(230));
  ClickResult(230);
  EXPECT_NE(View().CurrentFile().find("\\" + ranked[230].Page), std::string::npos) << View().CurrentFile();
}

// Each of these tests runs once by scanning the pages and once with the index, so both ways must
// give the same hits, order and marks. Only the search while typing expects a difference.
INSTANTIATE_TEST_SUITE_P(SearchWindowTest, WordSearchWindow, ::testing::Values(false, true),
                         [](const auto& row) { return std::string(row.param ? "WithIndex" : "Scanned"); });

}  // namespace
}  // namespace remont::test
