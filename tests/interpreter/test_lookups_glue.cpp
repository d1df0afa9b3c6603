/*
 * Checks how a screen finds its controls by name, class, list or the command of their action, and
 * how its window glue answers resizing, maximizing and hovering. The fixture builds screens from
 * structure text; the tests call Lookups() or Glue() and compare the controls' state with the
 * errors collected so far. A missed lookup reports an error unless reports are switched off, so
 * tests that expect misses either count the reports or silence them. Two further tests walk the
 * table of object types, which decides what each type keyword makes and in which order rows are
 * tried.
 */
#include <QDial>
#include <QHelpEvent>
#include <QToolTip>
#include <functional>
#include <set>

#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "controls/Label.h"
#include "controls/LineEdit.h"
#include "controls/ListBox.h"
#include "controls/Panel.h"
#include "controls/ProgressBar.h"
#include "controls/ProportionalPanel.h"
#include "controls/RadioButton.h"
#include "controls/ScrollArea.h"
#include "controls/Splitter.h"
#include "controls/ToolButton.h"
#include "controls/TrackBar.h"
#include "controls/WindowFrame.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlFixture.h"
#include "interpreter/QuietReports.h"
#include "interpreter/SetterKeys.h"

namespace remont {
namespace {

using test::Ansi;
using Strings = std::vector<std::string>;

class LookupsTest : public test::ControlFixture {};

// Names are declared in lower case and looked up in upper case. Each of the 16 controls must be
// found by its own class and refused by the other 15 lookups.
TEST_F(LookupsTest, TypedLookupsFindTheirOwnClassIgnoringCase) {
  auto s = Build(
      "[sc]\ntype=scroll_box\n[h]\ntype=test_html\n[m]\ntype=test_menu\n[tb]\ntype=track_bar\n[t]\ntype=test_tree\n"
      "[b]\ntype=button\n[sb]\ntype=sp_button\n[sp]\ntype=split\n[e]\ntype=edit_box\n[l]\ntype=label\n"
      "[lb]\ntype=list_box\n[rb]\ntype=r_button\n[p]\ntype=panel\n[pb]\ntype=progress_bar\n[pp]\ntype=parent_panel\n"
      "[co]\ntype=combo_box\n");
  // The class is a template argument of Get and cannot be stored in a table, so each lambda fixes
  // one class and returns the result as a plain QWidget.
  struct Case {
    const char* Name;
    std::function<QWidget*(ScreenInterpreter&, const std::string&)> Lookup;
  };
  const Case cases[] = {
      {"SC", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<ScrollArea>(n); }},
      {"H", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<PageView>(n); }},
      {"M", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<PopupMenu>(n); }},
      {"TB", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<TrackBar>(n); }},
      {"T", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<ContentsTree>(n); }},
      {"B", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<Button>(n); }},
      {"SB", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<ToolButton>(n); }},
      {"SP", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<Splitter>(n); }},
      {"E", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<LineEdit>(n); }},
      {"L", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<Label>(n); }},
      {"LB", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<ListBox>(n); }},
      {"RB", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<RadioButton>(n); }},
      {"P", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<Panel>(n); }},
      {"PB", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<ProgressBar>(n); }},
      {"PP", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<ProportionalPanel>(n); }},
      {"CO", [](ScreenInterpreter& x, const std::string& n) { return x.Lookups().Get<ComboBox>(n); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    QWidget* found = c.Lookup(*s, c.Name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->objectName().toUpper(), c.Name);
    EXPECT_EQ(s->Lookups().GetControl(c.Name), found);
    // Every control is in one list only: no other typed lookup finds it.
    s->Reports().SetReportErrors(false);
    // The misses here are expected. With reports on, 16 controls times 15 foreign lookups would
    // leave 240 errors and fail the final check.
    for (const Case& other : cases)
      if (&other != &c) {
        EXPECT_EQ(other.Lookup(*s, c.Name), nullptr) << other.Name;
      }
    // Reports go back on before the next round, so that a failure of a control's own lookup is
    // still recorded.
    s->Reports().SetReportErrors(true);
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LookupsTest, MissesAreReportedUnlessReportsAreOff) {
  auto s = Build("[sb]\ntype=sp_button\n");
  // Read after Build, so that the number belongs to the screen just built; reports begin with that
  // file name.
  const std::string file = "screen" + std::to_string(Files) + ".txt|";
  // The name exists, but as a speed button: a control of another class counts as a miss.
  EXPECT_EQ(s->Lookups().Get<Button>("sb"), nullptr);
  EXPECT_EQ(s->Lookups().GetComponent("zz", ObjectList::Label), nullptr);
  EXPECT_EQ(s->Lookups().GetControl("zz"), nullptr);
  EXPECT_EQ(s->Lookups().GetComponent("SB", ObjectList::SpButton), Control(*s, "sb"));
  // Four lookups give three reports, as the last one succeeds. A miss through Get is reported
  // under the name GetComponent, while GetControl reports under its own.
  EXPECT_EQ(Errors(), (Strings{file + Ansi("GetComponent. Не найден контрол: sb"),
                               file + Ansi("GetComponent. Не найден контрол: zz"),
                               file + Ansi("GetControl. Не найден контрол: zz")}));
  // Emptied so that the check below sees only what the quiet block adds.
  Prompts.Log.clear();
  {
    QuietReports quiet(s->Reports());
    EXPECT_EQ(s->Lookups().Get<Button>("sb"), nullptr);
    EXPECT_EQ(s->Lookups().GetControl("zz"), nullptr);
  }
  EXPECT_TRUE(Prompts.Log.empty());
  EXPECT_TRUE(s->Reports().ReportsErrors());
  // The guard puts back the state it found and does not simply switch reports on: off before the
  // block means off after it.
  s->Reports().SetReportErrors(false);
  { QuietReports quiet(s->Reports()); }
  EXPECT_FALSE(s->Reports().ReportsErrors());
}

TEST_F(LookupsTest, ControlsFoundByTheCommandOfTheirAction) {
  auto s = Build(
      "[sb0]\ntype=sp_button\n[c1]\ntype=combo_box\naction=zoom*insert\n[c2]\ntype=combo_box\n"
      "action=page*insert\n[c3]\ntype=combo_box\naction=scale\n"
      "[b1]\ntype=sp_button\naction=page*next\n[b2]\ntype=sp_button\naction=page*prev\n"
      "[b3]\ntype=sp_button\naction=PAGE*Last*x\n[b4]\ntype=sp_button\naction=zoom\n");
  EXPECT_EQ(s->Lookups().FindComboByAction("SCALE"), Control(*s, "c3"));
  // c1 stands earlier but its command is zoom, so the search passes it and stops at c2.
  EXPECT_EQ(s->Lookups().FindComboByAction("page"), Control(*s, "c2"));
  // "insert" is an argument of two combo boxes and the command of none, so nothing matches.
  EXPECT_EQ(s->Lookups().FindComboByAction("insert"), nullptr);
  struct Case {
    const char* Command;
    const char* Args;
    const char* Found;
  };
  // Empty arguments accept the first button with the command, so "page" gives b1 although b2 and
  // b3 share it. Given arguments must match everything after the command, ignoring case: "last*X"
  // finds "PAGE*Last*x". "next" fails because it is only an argument.
  const Case cases[] = {{"page", "", "b1"}, {"page", "PREV", "b2"},    {"page", "last*X", "b3"},
                        {"zoom", "", "b4"}, {"page", "none", nullptr}, {"next", "", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Command) + "|" + c.Args);
    EXPECT_EQ(s->Lookups().FindToolButtonByAction(c.Command, c.Args), c.Found ? Control(*s, c.Found) : nullptr);
  }
  // With no combo box and no speed button on the screen, an empty command finds nothing and
  // reports nothing.
  auto empty = Build("[l]\ntype=label\n");
  EXPECT_EQ(empty->Lookups().FindComboByAction(""), nullptr);
  EXPECT_EQ(empty->Lookups().FindToolButtonByAction("", ""), nullptr);
  EXPECT_TRUE(Errors().empty());
}

// A type the interpreter has never heard of is its class and its row: the look-up, the
// shared keys, its click, its key and its resize all come from the row.
TEST_F(LookupsTest, ATypeIsItsRowAlone) {
  ObjectType dial = ControlRow<QDial>("test_dial", ObjectList::Grid);
  // Only "notch" is written out here; the two flags add the shared anchor and hint keys that the
  // structure text below also uses.
  dial.SetKey = KeyBranch<QDial, WithAnchor | WithHint>({
      {"notch", [](PropertyTarget& t, QDial& d, const std::string& v) { d.setValue(t.Int(v)); }},
  });
  dial.Click =
      ClickOf<QDial>([](ScreenInterpreter&, QDial& d) { return PlainAction("turn*" + std::to_string(d.value())); });
  // An empty text means no action, which is why key 13 leaves no trace and key 32 hands over
  // "stop".
  dial.Key = KeyOf<QDial>([](ScreenInterpreter&, QDial&, int key) { return PlainAction(key == 32 ? "stop" : ""); });
  // Captured by reference, so it is declared before the screen that calls back into it.
  int resized = 0;
  dial.Resized = [&resized](QWidget&) { ++resized; };
  // The row must be in the table before Build, or type=test_dial would be unknown when the text is
  // read.
  Types.Add(dial);
  auto s = Build("[d]\ntype=test_dial\nnotch=7\nhint=turn me\nanchor=10 * * *\n[b]\ntype=button\n");
  auto* d = s->Lookups().Get<QDial>("D");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->value(), 7);
  EXPECT_EQ(d->toolTip(), "turn me");
  EXPECT_EQ(d->x(), 10);
  s->ControlClicked(d);
  s->ControlKeyDown(d, 13);
  s->ControlKeyDown(d, 32);
  s->Glue().WindowResized();
  // The click reads the dial's value at that moment, 7 as set by notch, and so hands over
  // "turn*7".
  EXPECT_EQ(HandedActions(), (Strings{"turn*7", "stop"}));
  EXPECT_EQ(resized, 1);
  // A control of another type is not found by the dial's look-up.
  EXPECT_EQ(s->Lookups().Get<QDial>("b"), nullptr);
  EXPECT_EQ(Errors().size(), 1u);
}

// Every list has its control type in the factory's table; each is made, lands in its own
// list and is found by name, with no report.
TEST_F(LookupsTest, EveryControlTypeOfTheTableIsMadeAndFound) {
  // A set, because several types may share a list; it has to end up with every list exactly once.
  std::set<ObjectList> lists;
  for (const ObjectType& row : DefaultObjectTypes()) {
    // Rows of another kind are passed over, as the checks below need a control in a list.
    if (row.Kind != MakeKind::Control) continue;
    SCOPED_TRACE(row.Keyword);
    if (row.List) lists.insert(*row.List);
    // A menu is made from its items.
    const std::string items = row.Keyword == "pop_menu" ? "caption=a\naction=nil\n" : "";
    // Each type gets a screen of its own, so its list must hold exactly one control. Errors add up
    // over the loop, and the first type to report one fails under its own keyword.
    auto s = Build("[x]\ntype=" + row.Keyword + "\n" + items);
    EXPECT_EQ(Errors(), Strings{});
    ASSERT_TRUE(row.List.has_value());
    EXPECT_EQ(s->Objects().List(*row.List).Controls().size(), 1u);
    EXPECT_NE(s->Lookups().GetControl("x"), nullptr);
  }
  EXPECT_EQ(lists.size(), kObjectListCount);
}

// The groups register their rows in their own order; the table tests them in this one,
// the first row that matches a click, a key or a class deciding.
TEST(ObjectTypeTableTest, DefaultTableKeepsTheTestOrder) {
  // The whole sequence is compared, so a type that is added, removed or moved has to be entered
  // here at its exact place.
  const std::vector<std::string> expected{
      "form",      "button", "sp_button", "panel",     "parent_panel", "html",         "split",      "label",
      "track_bar", "tree",   "tree_ex",   "flash",     "media",        "list_box",     "scroll_box", "image",
      "pop_menu",  "gif",    "edit_box",  "check_box", "r_button",     "progress_bar", "combo_box",  "list_img",
      "pic",       "grid",   "html_grid", "spin_edit", "diagram",      "hot_key",      "none"};
  std::vector<std::string> keywords;
  for (const ObjectType& row : DefaultObjectTypes()) keywords.push_back(row.Keyword);
  EXPECT_EQ(keywords, expected);
}

class WindowGlueTest : public test::ControlFixture {};

TEST_F(WindowGlueTest, StateButtonsFollowTheWindowStateSilently) {
  SkinnedWindow* window = NewWindow();
  // In but_max the first name is the button shown while maximized, the second the one shown
  // otherwise. The second screen names other2 without making it, so the error check also covers a
  // button that does not exist.
  Archive({{"a.txt", "[f]\ntype=form\nbut_max=restore*maxi\n[restore]\ntype=sp_button\n[maxi]\ntype=sp_button\n"},
           {"b.txt", "[g]\ntype=form\nbut_max=other1*other2\n[other1]\ntype=sp_button\n"}});
  auto first = Screen("a.txt", window);
  first->LoadStructure();
  auto second = Screen("b.txt", window);
  second->LoadStructure();
  // Both screens share one window and the second was loaded last, so the first is made current
  // before its buttons are examined.
  first->Activate();
  QWidget* restore = Control(*first, "restore");
  QWidget* maxi = Control(*first, "maxi");
  EXPECT_TRUE(restore->isHidden());
  EXPECT_FALSE(maxi->isHidden());
  // Before maximizing: the restore button shows, the maximize button goes.
  first->Glue().WindowMaximizing();
  EXPECT_FALSE(restore->isHidden());
  EXPECT_TRUE(maxi->isHidden());
  // False stands for a window that is not maximized: the maximize button returns and the restore
  // button goes.
  first->Glue().SwapStateButtons(false);
  EXPECT_TRUE(restore->isHidden());
  EXPECT_FALSE(maxi->isHidden());
  // The other screen's names and the empty pieces are no errors.
  EXPECT_TRUE(Errors().empty());
  // Looking the buttons up silently must not leave reports switched off for the screen.
  EXPECT_TRUE(first->Reports().ReportsErrors());
}

TEST_F(WindowGlueTest, ResizingKeepsPanelsCentredAndSharesInPercent) {
  SkinnedWindow* window = NewWindow();
  // The small panel is 80 pixels wide, so a hundredth of its width is 0 in whole numbers and no
  // percentage can be worked out from it.
  auto s = Build(
      "[c]\ntype=panel\nwidth=80\nheight=20\nanchor=* 5 * *\n"
      "[pp]\ntype=parent_panel\nwidth=30%\nheight=40\n"
      "[small]\ntype=panel\nleft=0\ntop=100\nwidth=80\nheight=80\n"
      "[pp2]\ntype=parent_panel\nmaster=small\nwidth=50%\n",
      {}, window);
  window->show();
  auto* centred = Get<Panel>(*s, "c");
  auto* pp = Get<ProportionalPanel>(*s, "pp");
  auto* pp2 = Get<ProportionalPanel>(*s, "pp2");
  const int page = ClientSize(pp->parentWidget()).width();
  // The division comes first and drops the remainder: a page of 450 gives 4 * 30 = 120 and not
  // 135. The tests must round in the same order as the control.
  ASSERT_EQ(pp->width(), page / 100 * 30);
  // A splitter made the panel wider; the next resize keeps that share.
  pp->resize(page / 100 * 40, pp->height());
  SetBounds(window, QRect(window->pos(), QSize(800, 300)));
  const int wider = ClientSize(pp->parentWidget()).width();
  // Without a real change of width the checks below could pass although no resize was handled.
  ASSERT_GT(wider, page);
  EXPECT_EQ(pp->WidthPercent, 40);
  // The share is taken from the panel's current width before the new one is set: at a page of 800
  // this is 8 * 40 = 320.
  EXPECT_EQ(pp->width(), wider / 100 * 40);
  EXPECT_EQ(centred->x(), (centred->parentWidget()->width() - 80) / 2);
  // A parent narrower than 100 pixels keeps the percentage.
  EXPECT_EQ(pp2->WidthPercent, 50);
  EXPECT_TRUE(window->Skin()->Painting());
}

TEST_F(WindowGlueTest, ImagesStopFittingWhileTheWindowChanges) {
  auto s = Build("[i1]\ntype=test_image\n[i2]\ntype=test_image\n");
  QWidget* i1 = Control(*s, "i1");
  QWidget* i2 = Control(*s, "i2");
  // Already off before suspending, so resuming must leave it off.
  i2->setProperty("fitToSize", false);
  s->Glue().SuspendImageScaling();
  // A second suspend must not forget the first: if it noted the state anew, i1 would count as off
  // and never be switched on again.
  s->Glue().SuspendImageScaling();
  EXPECT_FALSE(i1->property("fitToSize").toBool());
  s->Glue().ResumeImageScaling();
  EXPECT_TRUE(i1->property("fitToSize").toBool());
  EXPECT_FALSE(i2->property("fitToSize").toBool());
  // Nothing is suspended any more.
  i1->setProperty("fitToSize", false);
  // The first resume used up what was remembered, so this one changes nothing, even for i1.
  s->Glue().ResumeImageScaling();
  EXPECT_FALSE(i1->property("fitToSize").toBool());
}

TEST_F(WindowGlueTest, LinesTooLongForTheListShowInFullOverThemselves) {
  auto s = Build("[lb]\ntype=list_box\nwidth=100\nheight=200\n[l]\ntype=label\nhint=own\n");
  // Shown first, so that the list is laid out and the item rectangles used below are real.
  s->Window()->show();
  auto* list = Get<ListBox>(*s, "lb");
  const std::string longLine = "a line far too long to be shown whole in a box this narrow";
  list->AddItem("short", "");
  list->AddItem(longLine, "");
  QWidget* viewport = list->viewport();
  const QPoint onShort = list->visualItemRect(list->item(0)).center();
  const QPoint onLong = list->visualItemRect(list->item(1)).center();
  // Twenty pixels under the last line there is no item, only empty list.
  const QPoint below = list->visualItemRect(list->item(1)).bottomLeft() + QPoint(5, 20);
  // The four refusals are a line that fits, empty space, a control that is no list, and no control
  // at all.
  EXPECT_FALSE(s->Glue().ShowListHint(viewport, onShort));
  EXPECT_FALSE(s->Glue().ShowListHint(viewport, below));
  EXPECT_FALSE(s->Glue().ShowListHint(Control(*s, "l"), QPoint(1, 1)));
  EXPECT_FALSE(s->Glue().ShowListHint(nullptr, onLong));
  ASSERT_TRUE(s->Glue().ShowListHint(viewport, onLong));
  EXPECT_EQ(QToolTip::text(), QString::fromStdString(longLine));
  // The tooltip belongs to the whole application, so it is taken down before another test runs.
  QToolTip::hideText();
}

}  // namespace
}  // namespace remont
