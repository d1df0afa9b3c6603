/*
 * Checks which action text the screen hands over when a control is used. Each test builds a screen
 * from structure text, then either passes a control straight to ControlClicked or fires the
 * widget's own event, and compares what was collected in Handed. The two routes differ where the
 * event itself changes the control, as a click on a check box does before its action runs. Handed
 * keeps growing until it is cleared, so the loops that compare case by case empty it first.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <functional>

#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/LineEdit.h"
#include "controls/ListBox.h"
#include "controls/Panel.h"
#include "controls/ToolButton.h"
#include "interpreter/ControlFixture.h"
#include "support/Errors.h"

namespace remont {
namespace {

using test::Ansi;
using Strings = std::vector<std::string>;

class ControlActionsTest : public test::ControlFixture {
 protected:
  // Combo lines are caption;value and list lines caption#;#value, so the second list line, which
  // has no separator, carries no value. co_empty gets no list, nb and e2 get no action: they serve
  // the cases in which nothing may be handed over.
  ControlActionsTest() {
    S = Build(
        "[co]\ntype=combo_box\nload=combo.txt\naction=show_page*insert\n"
        "[co_empty]\ntype=combo_box\naction=x*insert\n"
        "[t]\ntype=test_tree\n[lb]\ntype=list_box\nload=list.txt\naction=pick\n"
        "[b]\ntype=button\nleft=10\ntop=20\nwidth=80\nheight=25\naction=go*b\n[nb]\ntype=button\n"
        "[sb]\ntype=sp_button\nleft=100\ntop=40\nwidth=30\nheight=22\naction=go*sb//more*1\n"
        "[pn]\ntype=panel\naction=go*panel\n[cb]\ntype=check_box\naction=filter*insert\n[l]\ntype=label\n"
        "[m]\ntype=test_menu\n[e]\ntype=edit_box\naction=find*x\n[e2]\ntype=edit_box\n",
        {{"combo.txt", "Один;1\nДва;2\n"}, {"list.txt", "Первая#;#p1.htm\nВторая\n"}});
    // The tree is filled from code: node 0 has the page a.htm and node 1 has none, which gives the
    // sender cases one of each.
    Tree = Get<ContentsTree>(*S, "t");
    Tree->ActionTemplate = "open*insert";
    Tree->FillFromLines({"A;a.htm", "B"});
    S->Window()->show();
  }

  // A test that replaces this screen must look Tree up again, since Tree points at a control of
  // this one.
  std::unique_ptr<ScreenInterpreter> S;
  ContentsTree* Tree = nullptr;
};

TEST_F(ControlActionsTest, TheSendersClassDecidesTheAction) {
  struct Case {
    const char* Name;
    // Called only when its case runs. The three list cases share one list box and set rows 0, 1
    // and -1; prepared up front, they would all see the last row.
    std::function<QObject*()> Sender;
    // Empty when the control is expected to hand over nothing.
    Strings Handed;
  };
  ScreenInterpreter& s = *S;
  const Case cases[] = {
      {"combo box: the value of the item, never appended",
       [&] {
         auto* c = Get<ComboBox>(s, "co");
         c->setCurrentIndex(1);
         return c;
       },
       {"show_page*2"}},
      {"combo box without a selection", [&] { return Get<ComboBox>(s, "co_empty"); }, {}},
      {"tree node with a page, appended to a template with insert",
       [&] {
         Tree->SelectNode(Tree->NodeOf(0));
         return Tree;
       },
       {"open*a.htm"}},
      {"tree node without a page",
       [&] {
         Tree->SelectNode(Tree->NodeOf(1));
         return Tree;
       },
       {}},
      {"list line with a value, appended",
       [&] {
         auto* l = Get<ListBox>(s, "lb");
         // The template pick has no insert in it, so the value is appended: pick*p1.htm. In the
         // tree's open*insert the value takes the place of insert, giving open*a.htm.
         l->setCurrentRow(0);
         return l;
       },
       {"pick*p1.htm"}},
      {"list line without a value",
       [&] {
         auto* l = Get<ListBox>(s, "lb");
         l->setCurrentRow(1);
         return l;
       },
       {}},
      {"list without a current line",
       [&] {
         auto* l = Get<ListBox>(s, "lb");
         l->setCurrentRow(-1);
         return l;
       },
       {}},
      {"button", [&] { return Control(s, "b"); }, {"go*b"}},
      {"button without an action", [&] { return Control(s, "nb"); }, {}},
      {"speed button: the whole action goes over", [&] { return Control(s, "sb"); }, {"go*sb//more*1"}},
      {"menu item", [&] { return s.Lookups().Get<PopupMenu>("m")->AddItem("x", "go*item", ""); }, {"go*item"}},
      {"panel", [&] { return Control(s, "pn"); }, {"go*panel"}},
      {"check box", [&] { return Control(s, "cb"); }, {"filter*0"}},
      {"any other control", [&] { return Control(s, "l"); }, {}},
      {"no control", [&] { return nullptr; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Cleared before Sender runs, so an action set off merely by changing the selection would show
    // up as an extra entry.
    Handed.clear();
    S->ControlClicked(c.Sender());
    EXPECT_EQ(HandedActions(), c.Handed);
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ControlActionsTest, ButtonsGiveTheirHeightAndScreenOriginOthersNone) {
  for (const char* name : {"b", "sb", "pn"}) {
    SCOPED_TRACE(name);
    Handed.clear();
    QWidget* control = Control(*S, name);
    S->ControlClicked(control);
    ASSERT_EQ(Handed.size(), 1u);
    // The panel stands for the controls without a position: its height, X and Y must all arrive as
    // 0.
    const bool button = std::string(name) != "pn";
    // The top left corner in screen coordinates, not the left and top keys, which are relative to
    // the parent.
    const QPoint origin = control->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(Handed[0].Height, button ? control->height() : 0);
    EXPECT_EQ(Handed[0].X, button ? origin.x() : 0);
    EXPECT_EQ(Handed[0].Y, button ? origin.y() : 0);
  }
}

TEST_F(ControlActionsTest, TheBoundEventsRunTheirActions) {
  // All results are compared as one list at the end, so the order of the events here is the order
  // expected there.
  Get<Button>(*S, "b")->click();
  Get<ToolButton>(*S, "sb")->click();
  // The click toggles the box before its action is made up, hence filter*1; ControlClicked on the
  // untouched box gives filter*0.
  Get<CheckBox>(*S, "cb")->click();
  // Sent directly: QTest's own mouse state would reach later tests' keys.
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
  QApplication::sendEvent(Control(*S, "pn"), &doubleClick);
  auto* combo = Get<ComboBox>(*S, "co");
  combo->setCurrentIndex(1);
  // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
  // emits it itself.
  emit combo->activated(1);
  auto* list = Get<ListBox>(*S, "lb");
  list->setCurrentRow(0);
  emit list->itemDoubleClicked(list->item(0));
  EXPECT_EQ(HandedActions(), (Strings{"go*b", "go*sb//more*1", "filter*1", "go*panel", "show_page*2", "pick*p1.htm"}));
}

TEST_F(ControlActionsTest, EnterInAnEditBoxRunsItsActionAndStillReachesTheBox) {
  auto* e = Get<LineEdit>(*S, "e");
  // Counts the box's own signal: running the action from the key must not swallow the key.
  QSignalSpy entered(e, &QLineEdit::returnPressed);
  QTest::keyClick(e, Qt::Key_Return);
  QTest::keyClick(e, Qt::Key_A);
  QTest::keyClick(e, Qt::Key_Enter);
  // e2 has no action, so this Return adds nothing to the list.
  QTest::keyClick(Get<LineEdit>(*S, "e2"), Qt::Key_Return);
  EXPECT_EQ(HandedActions(), (Strings{"find*x", "find*x"}));
  EXPECT_EQ(entered.count(), 2);
  EXPECT_EQ(e->text(), "a");
  // A key code that is no Enter runs nothing.
  S->ControlKeyDown(e, 32);
  EXPECT_EQ(Handed.size(), 2u);
}

TEST_F(ControlActionsTest, AnExceptionFromAnActionIsShownAndStopsThere) {
  // The handler throws instead of carrying out the action. The click must still return normally
  // and leave one error prompt, because Qt does not support exceptions passing through its signal
  // delivery.
  S->SetOwnerHandler([](const ParsedAction&) { throw ConversionError("abc"); });
  Get<Button>(*S, "b")->click();
  ASSERT_EQ(Prompts.Log.size(), 1u);
  EXPECT_EQ(Prompts.Log[0].Kind, "error");
  EXPECT_EQ(Prompts.Log[0].Text, "'abc' is not a valid integer value");
}

// A grouped button that shows and hides a panel and toggles itself in its own action.
TEST_F(ControlActionsTest, AToggleButtonLooksDownExactlyWhileItsPanelIsShown) {
  auto s = Build(
      "[pnl]\ntype=panel\nleft=0\ntop=0\nwidth=100\nheight=100\n"
      "[btn]\ntype=sp_button\nleft=150\ntop=10\nwidth=60\nheight=22\ngroup=1\ndown=1\n"
      "action=panel_show_or_hide*pnl//sbutton_down*btn\n");
  s->Window()->show();
  auto* panel = Get<Panel>(*s, "pnl");
  auto* button = Get<ToolButton>(*s, "btn");
  ASSERT_TRUE(button->isChecked());
  // The panel starts shown and the button down. Click 1 hides the panel and leaves the button up,
  // click 2 brings both back, so the panel is hidden after each odd click.
  for (int click = 1; click <= 5; ++click) {
    // A real click also goes through the button's own press handling, so the checks below see the
    // net state after that and the action's sbutton_down.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(panel->isHidden(), click % 2 == 1) << "click " << click;
    EXPECT_EQ(button->isChecked(), !panel->isHidden()) << "click " << click;
  }
}

// Has no common screen: each test builds the one it needs.
class CheckBoxActionTest : public test::ControlFixture {};

TEST_F(CheckBoxActionTest, TheStateFillsEveryKindOfTemplate) {
  auto s = Build(
      "[a]\ntype=check_box\naction=filter*insert\n[b]\ntype=check_box\naction=filter\n"
      "[c]\ntype=check_box\naction=filter*\ncheck=1\n[d]\ntype=check_box\n");
  // Changing the state from code hands over nothing; the entries come from the loop below. It
  // makes four calls but yields three entries, as d has no action.
  for (const char* name : {"a", "b"}) Get<CheckBox>(*s, name)->setChecked(true);
  for (const char* name : {"a", "b", "c", "d"}) s->ControlClicked(Control(*s, name));
  EXPECT_EQ(HandedActions(), (Strings{"filter*1", "filter*1", "filter*1"}));
}

TEST_F(CheckBoxActionTest, NamedControlsFollowTheBoxAndBadNamesAreReportedTwice) {
  // The key splits into a, nothing, BB and an empty name. BB finds bb, since case does not matter,
  // and each bad name gives two messages: one from the lookup, one naming the check box.
  auto s = Build(
      "[a]\ntype=button\n[bb]\ntype=edit_box\n[cb]\ntype=check_box\naction=filter\n"
      "enable_control=a;nothing;BB;\n");
  auto* box = Get<CheckBox>(*s, "cb");
  // Messages begin with the name of the structure file, which the fixture numbers with Files.
  const std::string file = "screen" + std::to_string(Files) + ".txt|";
  const std::string checkName = file + Ansi("Проверте параметр enable_control для чекьокса cb");
  box->click();
  EXPECT_TRUE(Control(*s, "a")->isEnabled());
  EXPECT_TRUE(Control(*s, "bb")->isEnabled());
  // The empty name after the last ";" is one more bad name.
  EXPECT_EQ(Errors(), (Strings{file + Ansi("GetControl. Не найден контрол: nothing"), checkName,
                               file + Ansi("GetControl. Не найден контрол: "), checkName}));
  // Unchecking disables the same controls. bb is reached although a bad name stands before it in
  // the key.
  box->click();
  EXPECT_FALSE(Control(*s, "a")->isEnabled());
  EXPECT_FALSE(Control(*s, "bb")->isEnabled());
  EXPECT_EQ(HandedActions(), (Strings{"filter*1", "filter*0"}));
  // With reports off the names are still handled and nothing is shown.
  Prompts.Log.clear();
  s->Reports().SetReportErrors(false);
  box->click();
  EXPECT_TRUE(Control(*s, "a")->isEnabled());
  EXPECT_TRUE(Prompts.Log.empty());
  EXPECT_EQ(Handed.size(), 3u);
}

}  // namespace
}  // namespace remont
