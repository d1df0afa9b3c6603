#include <QApplication>

#include "interpreter/PageFixture.h"

namespace remont {
namespace {

using Strings = std::vector<std::string>;

class HistoryMenusTest : public test::PageFixture {
 protected:
  // Caption, action and a mark for the checked item, one text per item.
  static Strings Items(const PopupMenu& m) {
    Strings items;
    for (const PopupMenuItem* item : m.MenuItems())
      items.push_back(item->Caption() + "|" + item->Action + (item->isChecked() ? "|checked" : ""));
    return items;
  }
  Strings Filled(const char* menu) {
    PopupMenu* m = Current->Lookups().Get<PopupMenu>(menu);
    EXPECT_TRUE(Current->Menus().FillHistoryMenu(m)) << menu;
    return Items(*m);
  }
};

TEST_F(HistoryMenusTest, PageViewMenusListOlderAndNewerPagesAndMoveTheViewAndTheTree) {
  auto s = OpenScreen(test::ViewingScreen(
      "[back]\ntype=pop_menu\nhistory_back=html_see\nglob_action=html_load*html_see\ncaption=Fixed\naction=nil\n"
      "[fwd]\ntype=pop_menu\nhistory_prev=html_see\nglob_action=html_load*html_see\n"
      "[both]\ntype=pop_menu\nhistory_back=html_see\nhistory_prev=html_see\nglob_action=nil\n"));
  for (const char* page : {"p1.htm", "p2.htm", "sub\\p3.htm", "p4.htm"}) Run(std::string("html_load*html_see*") + page);
  const std::string app = AppDir();
  const std::string go = "html_go_history*html_see*";
  // At the newest page: the older ones, and no newer one. The fixed item goes.
  EXPECT_EQ(Filled("back"), (Strings{"Page three|" + go + "1//html_load*html_see*" + app + "sub\\p3.htm",
                                     "Page two|" + go + "2//html_load*html_see*" + app + "p2.htm",
                                     "Page one|" + go + "3//html_load*html_see*" + app + "p1.htm"}));
  EXPECT_EQ(Filled("fwd"), Strings{});
  Run("html_back*html_see//html_back*html_see");
  EXPECT_EQ(Filled("back"), (Strings{"Page one|" + go + "3//html_load*html_see*" + app + "p1.htm"}));
  EXPECT_EQ(Filled("fwd"), (Strings{"Page four|" + go + "0//html_load*html_see*" + app + "p4.htm",
                                    "Page three|" + go + "1//html_load*html_see*" + app + "sub\\p3.htm"}));
  // Older entries first, then the newer ones.
  EXPECT_EQ(Filled("both"),
            (Strings{"Page one|" + go + "3//nil*" + app + "p1.htm", "Page four|" + go + "0//nil*" + app + "p4.htm",
                     "Page three|" + go + "1//nil*" + app + "sub\\p3.htm"}));
  // An item moves the view through its history; the template selects the page in the tree.
  s->Lookups().Get<PopupMenu>("fwd")->ItemAt(0)->trigger();
  EXPECT_EQ(Shown(), "p4.htm");
  EXPECT_EQ(View().HistoryPos(), 0);
  EXPECT_EQ(View().HistoryCount(), 4);
  EXPECT_EQ(TreePage(), "p4.htm");
  EXPECT_EQ(Title(), "Page four");
  EXPECT_EQ(Errors(), Strings{});
}

TEST_F(HistoryMenusTest, TreeMenusListOlderNewerOrAllEntriesWithTheCurrentOneChecked) {
  auto s = OpenScreen(test::ViewingScreen(
      "[back]\ntype=pop_menu\nhistory_back=tree\nglob_action=nil\n"
      "[fwd]\ntype=pop_menu\nhistory_prev=tree\nglob_action=nil\n"
      "[full]\ntype=pop_menu\nhistory_full=tree\nglob_action=nil\n"
      "[all]\ntype=pop_menu\nhistory_full=tree\nhistory_prev=tree\nhistory_back=tree\nglob_action=nil\n"));
  for (const char* page : {"p1.htm", "p2.htm", "sub\\p3.htm", "p4.htm"}) Run(std::string("tree_go*tree*") + page);
  Run("tree_back*tree//tree_back*tree");
  const std::string go = "tree_go_history*tree*";
  const Strings back{"Chapter one|" + go + "3"};
  const Strings fwd{"Page four|" + go + "0", "Page three|" + go + "1"};
  const Strings full{"Page four|" + go + "0", "Page three|" + go + "1", "Page two|" + go + "2|checked",
                     "Chapter one|" + go + "3"};
  EXPECT_EQ(Filled("back"), back);
  EXPECT_EQ(Filled("fwd"), fwd);
  EXPECT_EQ(Filled("full"), full);
  Strings all = back;
  all.insert(all.end(), fwd.begin(), fwd.end());
  all.insert(all.end(), full.begin(), full.end());
  EXPECT_EQ(Filled("all"), all);
  // An item moves the tree only; the tree opens the page itself.
  s->Lookups().Get<PopupMenu>("back")->ItemAt(0)->trigger();
  EXPECT_EQ(TreePage(), "p1.htm");
  EXPECT_EQ(Shown(), "p1.htm");
  EXPECT_EQ(Tree().HistoryPos(), 3);
  EXPECT_EQ(Errors(), Strings{});
}

// Going back and forth between two pages makes two recent pages, not five; the back
// list keeps every step, since each is a place to go back to.
TEST_F(HistoryMenusTest, TheFullTreeListNamesAPageOnceAndChecksOnlyTheCurrentOne) {
  auto s =
      OpenScreen(test::ViewingScreen("[full]\ntype=pop_menu\nhistory_full=tree\nglob_action=nil\n"
                                     "[back]\ntype=pop_menu\nhistory_back=tree\nglob_action=nil\n"));
  for (const char* page : {"p1.htm", "p2.htm", "p1.htm", "p2.htm", "p1.htm"}) Run(std::string("tree_go*tree*") + page);
  const std::string go = "tree_go_history*tree*";
  EXPECT_EQ(Filled("full"), (Strings{"Chapter one|" + go + "0|checked", "Page two|" + go + "1"}));
  EXPECT_EQ(Filled("back").size(), 4u);
  Run("tree_back*tree");
  EXPECT_EQ(Filled("full"), (Strings{"Chapter one|" + go + "0", "Page two|" + go + "1|checked"}));
}

TEST_F(HistoryMenusTest, OnlyHistoryMenusAreRefilledAndMenuShowRefillsThem) {
  auto s =
      OpenScreen(test::ViewingScreen("[plain]\ntype=pop_menu\ncaption=A\naction=nil\n"
                                     "[nowhere]\ntype=pop_menu\nhistory_back=missing\ncaption=A\naction=nil\n"
                                     "[back]\ntype=pop_menu\nhistory_back=html_see\nglob_action=nil\n"));
  PopupMenu* plain = s->Lookups().Get<PopupMenu>("plain");
  EXPECT_FALSE(s->Menus().FillHistoryMenu(plain));
  EXPECT_EQ(plain->ItemCount(), 1);
  // A target that is neither a view nor a tree lists nothing and reports nothing.
  EXPECT_EQ(Filled("nowhere"), Strings{});
  Run("html_load*html_see*p1.htm//html_load*html_see*p2.htm//menu_show*back");
  PopupMenu* back = s->Lookups().Get<PopupMenu>("back");
  const Strings one{"Page one|html_go_history*html_see*1//nil*" + AppDir() + "p1.htm"};
  EXPECT_EQ(Items(*back), one);
  EXPECT_TRUE(back->isVisible());
  back->hide();
  // Popped up by other means, such as a speed button's arrow, it is refilled as well.
  Run("html_load*html_see*p4.htm");
  back->popup(QPoint(0, 0));
  EXPECT_EQ(Items(*back).size(), 2u);
  back->hide();
  EXPECT_EQ(Errors(), Strings{});
}

}  // namespace
}  // namespace remont
