// The extended tree on a screen: its keys, its events run through the interpreter, its
// commands, and the page view keeping it in step.
#include <QScrollBar>

#include "controls/CheckTree.h"
#include "interpreter/PageFixture.h"

namespace remont {
namespace {

using Strings = std::vector<std::string>;

// Contents of the extended tree: a heading without page, pages p1 to p4.
constexpr const char* kPartsSection =
    "[parts]\ntype=tree_ex\naction=html_load*html_see*insert\ncheck=1\nload=parts.txt\n"
    "link_html=html_see\nleft=0\ntop=0\nwidth=200\nheight=300\n";

constexpr const char* kPartsList = "Engine\n\tPiston;p1.htm\n\tValve;p2.htm\nGearbox\n\tShaft;sub\\p3.htm\n";

class CheckTreeTypeTest : public test::PageFixture {
 protected:
  std::unique_ptr<ScreenInterpreter> OpenParts(const std::string& keys = "") {
    return OpenScreen(
        "[f]\ntype=form\nreg_dat=Software\\Remont\\TreeExTest\n[html_see]\ntype=html\nleft=210\ntop=0\nwidth="
        "300\nheight=200\n" +
            std::string(kPartsSection) + keys,
        {{"parts.txt", kPartsList}});
  }
  CheckTree& Parts() { return *Current->Lookups().Get<CheckTree>("parts"); }
  QTreeWidgetItem* Item(const std::string& page) { return Parts().FindByPage(page); }
  void Click(QTreeWidgetItem* item) {
    Parts().scrollToItem(item);
    QTest::mouseClick(Parts().viewport(), Qt::LeftButton, {}, Parts().visualItemRect(item).center());
  }
};

TEST_F(CheckTreeTypeTest, KeysSetColoursCheckBoxesBorderAndTheViewsLink) {
  auto s = OpenParts();
  EXPECT_EQ(Errors(), Strings{});
  auto s2 = OpenScreen(
      "[f]\ntype=form\n[html_see]\ntype=html\n"
      "[parts]\ntype=tree_ex\ncheck=0\nload=parts.txt\ncolor_bg=$00FF00\ncolor_text=$0000FF\n"
      "color_bg_select=$FF0000\ncolor_text_select=$FFFFFF\ncolor_track=$00FFFF\ncolor_scroll=$808080\n"
      "bordur=0\nmin_width=120\nmin_height=90\nskin=whatever\nlink_html=html_see\n",
      {{"parts.txt", kPartsList}});
  EXPECT_EQ(Errors(), Strings{});
  CheckTree& t = Parts();
  EXPECT_EQ(t.palette().color(QPalette::Base), QColor(0, 255, 0));
  EXPECT_EQ(t.palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(t.palette().color(QPalette::Active, QPalette::Highlight), QColor(0, 0, 255));
  EXPECT_EQ(t.palette().color(QPalette::Active, QPalette::HighlightedText), QColor(255, 255, 255));
  EXPECT_EQ(t.TrackColor, QColor(255, 255, 0));
  EXPECT_EQ(t.verticalScrollBar()->palette().color(QPalette::Button), QColor(128, 128, 128));
  EXPECT_EQ(t.frameShape(), QFrame::NoFrame);
  EXPECT_EQ(t.minimumWidth(), 120);
  EXPECT_EQ(t.minimumHeight(), 90);
  EXPECT_FALSE(CheckTree::HasCheckBox(t.FindByPage("p1.htm")));
  EXPECT_EQ(View().LinkedTreeEx.data(), &t);
}

TEST_F(CheckTreeTypeTest, ClicksArrowsAndSpaceAsTheUserMakesThem) {
  auto s = OpenParts();
  Parts().topLevelItem(0)->setExpanded(true);
  Click(Item("p2.htm"));
  EXPECT_EQ(Shown(), "p2.htm");
  EXPECT_EQ(View().HistoryCount(), 1);
  // A click on the item already selected opens it again, once.
  Click(Item("p2.htm"));
  EXPECT_EQ(View().HistoryCount(), 1);
  EXPECT_EQ(Shown(), "p2.htm");
  // An item without page opens nothing.
  Click(Parts().topLevelItem(0));
  EXPECT_EQ(Shown(), "p2.htm");
  Click(Item("p1.htm"));
  QTest::keyClick(&Parts(), Qt::Key_Space);
  EXPECT_EQ(Item("p1.htm")->checkState(0), Qt::Checked);
  QTest::keyClick(&Parts(), Qt::Key_Space);
  EXPECT_EQ(Item("p1.htm")->checkState(0), Qt::Unchecked);
  EXPECT_EQ(Shown(), "p1.htm");
  // The arrow keys move, and the page reached opens.
  QTest::keyClick(&Parts(), Qt::Key_Down);
  EXPECT_EQ(Shown(), "p2.htm");
  EXPECT_EQ(Errors(), Strings{});
}

TEST_F(CheckTreeTypeTest, CommandsOnTheExtendedTree) {
  auto s = OpenParts("[fav]\ntype=pop_menu\nfavorite=1\nglob_action=nil\ncaption=Add\naction=nil\n");
  struct Case {
    const char* action;
    std::string page;  // selected afterwards
    std::string outline;
  } cases[] = {
      {"treeex_go*parts*P2.HTM", "p2.htm", "Engine{Piston[ ]Valve[ ]}"},
      {"treeex_check_all*parts", "p2.htm", "Engine{Piston[x]Valve[x]}"},
      {"treeex_prev*parts", "p1.htm", "Engine{Piston[x]Valve[x]}"},
      {"treeex_un_check_all*parts", "p1.htm", "Engine{Piston[ ]Valve[ ]}"},
      {"treeex_next*parts//treeex_next*parts", "", "Engine{Piston[ ]Valve[ ]}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Run(c.action);
    EXPECT_EQ(Parts().SelectedPage(), c.page);
    const QTreeWidgetItem* engine = Parts().topLevelItem(0);
    std::string outline = "Engine{";
    for (int i = 0; i < engine->childCount(); ++i)
      outline +=
          engine->child(i)->text(0).toStdString() + (engine->child(i)->checkState(0) == Qt::Checked ? "[x]" : "[ ]");
    EXPECT_EQ(outline + "}", c.outline);
  }
  // Past Valve lies Gearbox, which opened on focus; the move opened the page of each.
  Run("treeex_go*parts*p1.htm//treeex_add_favorite*parts");
  EXPECT_EQ(*s->Settings().FavoriteEntries(), Strings{"Piston=p1.htm"});
  Run("treeex_show_or_hide*parts");
  EXPECT_TRUE(Parts().isHidden());
  Run("treeex_show_or_hide*parts//treeex_go*nope*p1.htm");
  EXPECT_FALSE(Parts().isHidden());
  EXPECT_EQ(Errors(), Strings{"show.txt|" + test::Ansi("GetComponent. Не найден контрол: nope")});
}

TEST_F(CheckTreeTypeTest, ThePageViewSelectsTheItemOfEveryPageItLoads) {
  auto s = OpenParts();
  Run("html_load*html_see*sub\\p3.htm");
  EXPECT_EQ(Parts().SelectedPage(), "sub\\p3.htm");
  // Following the view opens nothing a second time.
  EXPECT_EQ(View().HistoryCount(), 1);
  Run("html_load*html_see*p1.htm//html_back*html_see");
  EXPECT_EQ(Parts().SelectedPage(), "sub\\p3.htm");
  EXPECT_EQ(Shown(), "sub\\p3.htm");
  // Going back stays back: the tree following it opened no page of its own.
  EXPECT_EQ(View().HistoryCount(), 2);
  EXPECT_EQ(View().HistoryPos(), 1);
}

}  // namespace
}  // namespace remont
