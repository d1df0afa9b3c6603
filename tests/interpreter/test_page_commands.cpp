#include "interpreter/PageFixture.h"
#include "support/Errors.h"

namespace remont {
namespace {

using test::Ansi;
using Strings = std::vector<std::string>;

class PageCommandsTest : public test::PageFixture {
 protected:
  // Where the view and the tree stand after each step of a walk.
  struct Step {
    const char* Action;
    const char* Shown;
    const char* TreePage;
    int ViewPos;
    int TreePos;
  };
  void Walk(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.Action);
      Run(step.Action);
      EXPECT_EQ(Shown(), step.Shown);
      EXPECT_EQ(TreePage(), step.TreePage);
      EXPECT_EQ(View().HistoryPos(), step.ViewPos);
      EXPECT_EQ(Tree().HistoryPos(), step.TreePos);
    }
  }
};

TEST_F(PageCommandsTest, AClickOnANodeOpensItsPageAndKeepsTreeTitleAndButtonsInStep) {
  auto s =
      OpenScreen(test::ViewingScreen("[prev]\ntype=sp_button\nbut_prev_tree=tree\n"
                                     "[next]\ntype=sp_button\nbut_next_tree=tree\n"));
  QWidget* prev = s->Lookups().Get<ToolButton>("prev");
  QWidget* next = s->Lookups().Get<ToolButton>("next");
  struct Case {
    const char* Page;
    const char* Title;
    bool PrevEnabled;
    bool NextEnabled;
  };
  const Case cases[] = {{"p2.htm", "Page two", true, true},
                        {"p4.htm", "Page four", true, false},
                        {"p1.htm", "Page one", false, true},
                        {"sub\\p3.htm", "Page three", true, true}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Page);
    ClickNode(c.Page);
    ++n;
    EXPECT_EQ(Shown(), c.Page);
    EXPECT_EQ(TreePage(), c.Page);
    EXPECT_EQ(Tree().selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(Title(), c.Title);
    EXPECT_EQ(prev->isEnabled(), c.PrevEnabled);
    EXPECT_EQ(next->isEnabled(), c.NextEnabled);
    // One entry each in both histories: the view's selection of the node clicked is no
    // second one.
    EXPECT_EQ(Tree().HistoryCount(), n);
    EXPECT_EQ(Tree().HistoryAction(0), std::string("html_load*html_see*") + c.Page);
    EXPECT_EQ(View().HistoryCount(), n);
  }
  EXPECT_TRUE(View().toPlainText().contains("three"));
  // A node without a page opens nothing.
  ClickNode("");
  EXPECT_EQ(Shown(), "sub\\p3.htm");
  EXPECT_EQ(Errors(), Strings{});
  EXPECT_EQ(HandedActions(), Strings{});
}

TEST_F(PageCommandsTest, LoadingThenGoingToTheTreeRunsBothToTheirEnd) {
  auto s = OpenScreen(test::ViewingScreen());
  ClickNode("p2.htm");
  View().setFocus();
  Run("html_load*html_see*p1.htm//tree_go*tree*p1.htm");
  EXPECT_EQ(Shown(), "p1.htm");
  EXPECT_EQ(Title(), "Page one");
  EXPECT_EQ(TreePage(), "p1.htm");
  EXPECT_TRUE(Tree().hasFocus());
  // The view selected the node; the tree's own move found it selected already.
  EXPECT_EQ(Tree().HistoryCaptionList(), (Strings{"Chapter one", "Page two"}));
  // A place in a page selects the page's node.
  Run("html_load*html_see*p2.htm#s2");
  EXPECT_EQ(TreePage(), "p2.htm");
  EXPECT_EQ(Shown(), "p2.htm");
  EXPECT_EQ(Errors(), Strings{});
}

TEST_F(PageCommandsTest, AMissingPageLeavesPageTreeAndHistoriesAndStopsTheAction) {
  auto s = OpenScreen(test::ViewingScreen());
  ClickNode("p2.htm");
  EXPECT_THROW(Run("html_load*html_see*nope.htm//tree_go*tree*p4.htm"), PageNotFoundError);
  EXPECT_EQ(Shown(), "p2.htm");
  EXPECT_EQ(TreePage(), "p2.htm");
  EXPECT_EQ(View().HistoryCount(), 1);
  EXPECT_EQ(Tree().HistoryCount(), 1);
  // From a link, the error is shown and nothing leaves the view.
  bool handled = false;
  View().LinkClick("$html_load*html_see*nope.htm", handled);
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().at(0).find(Ansi("Не найден файл: nope.htm")), std::string::npos);
  EXPECT_EQ(Shown(), "p2.htm");
}

TEST_F(PageCommandsTest, PageHistoryMovesBackAndForwardWithTheTreeFollowing) {
  auto s = OpenScreen(test::ViewingScreen());
  Walk({
      {"html_load*html_see*p1.htm", "p1.htm", "p1.htm", 0, 0},
      // One page: nowhere to go either way.
      {"html_back*html_see", "p1.htm", "p1.htm", 0, 0},
      {"html_forward*html_see", "p1.htm", "p1.htm", 0, 0},
      {"html_load*html_see*p2.htm", "p2.htm", "p2.htm", 0, 0},
      {"html_load*html_see*p4.htm", "p4.htm", "p4.htm", 0, 0},
      // The newest page: no forward.
      {"html_forward*html_see", "p4.htm", "p4.htm", 0, 0},
      {"html_back*html_see", "p2.htm", "p2.htm", 1, 0},
      {"html_back*html_see", "p1.htm", "p1.htm", 2, 0},
      // The oldest page: no further back.
      {"HTML_BACK*html_see", "p1.htm", "p1.htm", 2, 0},
      {"html_forward*html_see", "p2.htm", "p2.htm", 1, 0},
      // A position of the history, without the tree.
      {"html_go_history*html_see*0", "p4.htm", "p2.htm", 0, 0},
  });
  EXPECT_EQ(Title(), "Page four");
  EXPECT_THROW(Run("html_go_history*html_see*last//html_back*html_see"), ConversionError);
  EXPECT_EQ(Shown(), "p4.htm");
  EXPECT_EQ(Errors(), Strings{});
}

TEST_F(PageCommandsTest, TreeHistoryMovesBackAndForwardAndOpensThePages) {
  auto s = OpenScreen(test::ViewingScreen());
  // tree_go selects without opening; each selection is an entry of the tree's history.
  Walk({
      {"tree_go*tree*p1.htm", "", "p1.htm", 0, 0},
      {"tree_go*tree*p2.htm", "", "p2.htm", 0, 0},
      {"tree_go*tree*p4.htm", "", "p4.htm", 0, 0},
      {"tree_forward*tree", "", "p4.htm", 0, 0},
      {"tree_back*tree", "p2.htm", "p2.htm", 0, 1},
      {"tree_back*tree", "p1.htm", "p1.htm", 0, 2},
      {"tree_back*tree", "p1.htm", "p1.htm", 0, 2},
      {"tree_forward*tree", "p2.htm", "p2.htm", 0, 1},
      {"tree_go_history*tree*0", "p4.htm", "p4.htm", 0, 0},
  });
  EXPECT_EQ(Tree().HistoryCount(), 3);
  EXPECT_THROW(Run("tree_go_history*tree*x//tree_back*tree"), ConversionError);
  EXPECT_EQ(TreePage(), "p4.htm");
  // A tree of another name is reported; the next command still runs.
  Run("tree_back*trees//tree_back*tree");
  EXPECT_EQ(Errors(), (Strings{"show.txt|" + Ansi("GetComponent. Не найден контрол: trees")}));
  EXPECT_EQ(TreePage(), "p2.htm");
}

TEST_F(PageCommandsTest, TreeCommandsMoveShowAndFoldTheTree) {
  auto s = OpenScreen(test::ViewingScreen());
  Run("tree_go*tree*p2.htm//tree_next*tree");
  EXPECT_EQ(TreePage(), "sub\\p3.htm");
  EXPECT_EQ(Shown(), "sub\\p3.htm");
  Run("tree_prev*tree//tree_prev*tree");
  EXPECT_EQ(Shown(), "p1.htm");
  Run("tree_collapse*tree");
  EXPECT_FALSE(Tree().isExpanded(Tree().NodeAt(0)));
  Run("tree_expand*tree");
  EXPECT_TRUE(Tree().isExpanded(Tree().NodeAt(0)));
  EXPECT_TRUE(Tree().isExpanded(Tree().NodeAt(1)));
  Run("tree_show_or_hide*tree");
  EXPECT_TRUE(Tree().isHidden());
  Run("tree_show_or_hide*tree");
  EXPECT_FALSE(Tree().isHidden());
}

TEST_F(PageCommandsTest, FavouritesOfTheSelectedNodeComeAndGoThroughTheTreeCommands) {
  auto s =
      OpenScreen(test::ViewingScreen("[fav]\ntype=pop_menu\nfavorite=1\nglob_action=nil\ncaption=Add;Delete\n"
                                     "action=tree_add_favorite*tree;tree_del_favorite*tree\n"));
  PopupMenu* fav = s->Lookups().Get<PopupMenu>("fav");
  ClickNode("p2.htm");
  fav->ItemAt(0)->trigger();
  ClickNode("p4.htm");
  Run("tree_add_favorite*tree");
  EXPECT_EQ(*s->Settings().FavoriteEntries(),
            (Strings{"Page four=html_load*html_see*p4.htm", "Page two=html_load*html_see*p2.htm"}));
  // Each change says so in passing; adding a favourite again changes nothing and says
  // it is one.
  Run("tree_add_favorite*tree");
  EXPECT_EQ(s->Settings().FavoriteEntries()->size(), 2u);
  EXPECT_EQ(Notes(), (Strings{"В избранном: Page two", "В избранном: Page four", "В избранном: Page four"}));
  Prompts.Log.clear();
  ASSERT_EQ(fav->ItemCount(), 4);
  EXPECT_EQ(fav->ItemAt(3)->Action, "html_load*html_see*p2.htm");
  // The favourite opens its page and the tree follows.
  fav->ItemAt(3)->trigger();
  EXPECT_EQ(Shown(), "p2.htm");
  EXPECT_EQ(TreePage(), "p2.htm");
  fav->ItemAt(1)->trigger();
  EXPECT_EQ(*s->Settings().FavoriteEntries(), (Strings{"Page four=html_load*html_see*p4.htm"}));
  EXPECT_EQ(fav->ItemCount(), 3);
  fav->ItemAt(1)->trigger();
  EXPECT_EQ(Notes(), (Strings{"Удалено из избранного: Page two", "Нет в избранном: Page two"}));
  Prompts.Log.clear();
  // A node without a page is no favourite, and deleting it removes nothing.
  ClickNode("");
  Run("tree_add_favorite*tree//tree_del_favorite*tree");
  EXPECT_EQ(s->Settings().FavoriteEntries()->size(), 1u);
  EXPECT_EQ(Notes(), Strings{});
  EXPECT_EQ(Errors(), Strings{});
}

TEST_F(PageCommandsTest, LinksOfThePageRunAsActionsOfTheScreen) {
  auto s = OpenScreen(test::ViewingScreen());
  bool handled = false;
  // Without a prefix a "$" link is a whole action; what the screen does not know goes to
  // its owner.
  View().LinkClick("$tree_go*tree*p4.htm//go_find", handled);
  EXPECT_EQ(TreePage(), "p4.htm");
  EXPECT_EQ(HandedActions(), Strings{"go_find"});
  View().ActionPrefix = "html_load*html_see";
  View().LinkClick("$sub\\p3.htm", handled);
  EXPECT_EQ(Shown(), "sub\\p3.htm");
  EXPECT_EQ(TreePage(), "sub\\p3.htm");
  EXPECT_EQ(Errors(), Strings{});
}

// What a run left comes back in the next one, once, by the manual's key: another manual,
// or one without a key, starts at its own page.
TEST_F(PageCommandsTest, HtmlResumeBringsBackTheLastRunsPlaceOnceAndOnlyForItsManual) {
  const std::string resume = "html_resume*html_see*p1.htm";
  auto first = OpenScreen(test::ViewingScreen());
  Run(resume);
  EXPECT_EQ(Shown(), "p1.htm");
  ClickNode("p4.htm");
  Tree().expand(Tree().FindByPage("p1.htm"));
  View().SetZoom(150);
  first.reset();

  auto next = OpenScreen(test::ViewingScreen());
  EXPECT_EQ(View().Zoom(), 150);
  Run(resume);
  EXPECT_EQ(Shown(), "p4.htm");
  EXPECT_TRUE(Tree().isExpanded(Tree().FindByPage("p1.htm")));
  EXPECT_EQ(Tree().SelectedPage(), "p4.htm");
  EXPECT_EQ(View().HistoryCount(), 2);
  ClickNode("p2.htm");
  Run(resume);
  EXPECT_EQ(Shown(), "p2.htm");
  next.reset();

  for (const char* key : {"reg_dat=Software\\Remont\\Other\n", ""}) {
    SCOPED_TRACE(key);
    const std::string own = "reg_dat=Software\\Remont\\PageTest\n";
    std::string screen = test::ViewingScreen();
    screen.replace(screen.find(own), own.size(), key);
    auto other = OpenScreen(screen);
    Run(resume);
    EXPECT_EQ(Shown(), "p1.htm");
    EXPECT_EQ(View().Zoom(), 100);
    EXPECT_FALSE(Tree().isExpanded(Tree().FindByPage("p1.htm")));
    EXPECT_EQ(View().HistoryCount(), 1);
  }
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace remont
