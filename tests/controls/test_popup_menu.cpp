// The pop menu's own list of items: it must always mirror the menu, and the operations the
// interpreter uses for favourites and history menus must never fail on what matches nothing.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "common/Ansi.h"
#include "controls/PopupMenu.h"

namespace remont {
namespace {

using test::A;

class PopupMenuTest : public ::testing::Test {
 protected:
  std::vector<std::string> Captions() const {
    std::vector<std::string> c;
    for (const PopupMenuItem* item : Menu.MenuItems()) c.push_back(item->Caption());
    return c;
  }
  // The invariant: MenuItems holds exactly the menu's items in the same order.
  void ExpectMirror() const {
    // ASSERT_EQ returns from this method when the sizes differ, so the loop below cannot read past
    // the end of actions.
    const QList<QAction*> actions = Menu.actions();
    ASSERT_EQ(actions.size(), qsizetype(Menu.ItemCount()));
    for (int i = 0; i < Menu.ItemCount(); ++i) EXPECT_EQ(actions[i], Menu.ItemAt(i)) << i;
  }
  // The second action is in capitals so that the deletions by action can show that case is
  // ignored.
  void Fill() {
    Menu.AddItem("one", "act_one", "");
    Menu.AddItem("two", "ACT_TWO", "");
    Menu.AddItem("three", "act_three", "");
  }
  // Window has to be declared before Menu, so that Menu is destroyed first and is not deleted
  // again by its parent.
  QWidget Window;
  PopupMenu Menu{&Window};
};

// An index beyond the end appends instead of failing, and the star in the action is kept as it is.
TEST_F(PopupMenuTest, InsertOnAnEmptyMenuAppendsAndGivesTheItem) {
  PopupMenuItem* item = Menu.InsertItem(5, "fav", "", "go*x");
  ASSERT_EQ(Menu.ItemCount(), 1);
  EXPECT_EQ(Menu.ItemAt(0), item);
  EXPECT_EQ(item->Action, "go*x");
  ExpectMirror();
}

TEST_F(PopupMenuTest, InsertKeepsBothListsInStep) {
  Fill();
  Menu.InsertItem(1, "fav", "", "f");
  Menu.InsertItem(0, "first", "", "a");
  Menu.InsertItem(Menu.ItemCount(), "last", "", "z");
  EXPECT_EQ(Captions(), (std::vector<std::string>{"first", "one", "fav", "two", "three", "last"}));
  ExpectMirror();
}

// Index 3 is one past the last item. Deleting outside the list does nothing, and a deletion that
// matches no item reports -1.
TEST_F(PopupMenuTest, LookUpsOutsideTheListGiveNothing) {
  Fill();
  EXPECT_EQ(Menu.ItemAt(-1), nullptr);
  EXPECT_EQ(Menu.ItemAt(3), nullptr);
  Menu.DeleteAt(3);
  Menu.DeleteAt(-1);
  EXPECT_EQ(Menu.ItemCount(), 3);
  EXPECT_EQ(Menu.DeleteByAction("none"), -1);
  EXPECT_EQ(Menu.DeleteByTarget("none"), -1);
  ExpectMirror();
}

// The result is the index the deleted item had. It is 1 both times: once "two" is gone, "three"
// has moved up from 2 to 1. Case is ignored for Cyrillic letters as well as Latin ones.
TEST_F(PopupMenuTest, DeleteByActionOrTargetIgnoresCase) {
  Fill();
  Menu.ItemAt(2)->Target = A("Страница.HTM");
  EXPECT_EQ(Menu.DeleteByAction("act_two"), 1);
  EXPECT_EQ(Menu.DeleteByTarget(A("страница.htm")), 1);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"one"}));
  ExpectMirror();
  Menu.ClearItems();
  EXPECT_EQ(Menu.ItemCount(), 0);
  EXPECT_EQ(Menu.DeleteByAction("act_one"), -1);
  ExpectMirror();
}

// The item has to leave the list at once, yet its object must outlive the trigger call that is
// still running on it.
TEST_F(PopupMenuTest, AnItemMayDeleteItselfWhileItsClickRuns) {
  Fill();
  QObject::connect(&Menu, &PopupMenu::ItemClicked, [this](PopupMenuItem* item) { Menu.DeleteByAction(item->Action); });
  QSignalSpy clicked(&Menu, &PopupMenu::ItemClicked);
  Menu.ItemAt(1)->trigger();
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"one", "three"}));
  // Runs deletions that were put off until the click was over, so the mirror is checked after the
  // object is gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ExpectMirror();
}

// A length of 9 keeps at most 8 characters of the caption. If there is a space among them, the cut
// goes back to it and dots are added: "One Two " becomes "One Two...", longer than the limit
// itself. Without a space the word is cut bare, and 0 turns shortening off.
TEST_F(PopupMenuTest, CaptionsAreShortenedToTheLength) {
  const struct {
    int Length;
    const char* Caption;
    const char* Shown;
  } cases[] = {{9, "One Two Three", "One Two..."},
               {9, "Abcdefghijk", "Abcdefgh"},
               {9, "Abcdefghi", "Abcdefgh"},
               {9, "Abcdefgh", "Abcdefgh"},
               {0, "One Two Three", "One Two Three"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Caption);
    Menu.CaptionLength = c.Length;
    EXPECT_EQ(Menu.AddItem(c.Caption, "", "")->Caption(), c.Shown);
  }
}

// The text shown carries the shortcut after a tab, while Caption gives the words alone. An
// unreadable shortcut becomes 0 and the item is still added.
TEST_F(PopupMenuTest, ShortcutsSeparatorsAndTheCheckedItem) {
  PopupMenuItem* find = Menu.AddItem(A("Найти"), "find", "Ctrl+F");
  EXPECT_EQ(find->ShortCut(), ShortCutCode(kShortCutCtrl | 'F'));
  EXPECT_EQ(find->text(), QString::fromUtf8("Найти\tCtrl+F"));
  EXPECT_EQ(find->Caption(), A("Найти"));
  EXPECT_EQ(Menu.AddItem("bad", "", "Bogus+Q")->ShortCut(), 0);
  EXPECT_EQ(Menu.AddItem("none", "", "")->text(), "none");
  EXPECT_TRUE(Menu.AddItem("-", "", "")->isSeparator());

  Menu.ItemAt(1)->SetChecked(true);
  EXPECT_TRUE(Menu.ItemAt(1)->isChecked());
  EXPECT_FALSE(Menu.ItemAt(0)->isChecked());
  ExpectMirror();
}

// The coordinates are those of the screen, not of Window. The menu is closed so that no popup
// stays open after the test.
TEST_F(PopupMenuTest, PopsUpAtAScreenPoint) {
  Fill();
  Menu.PopupAt(40, 30);
  EXPECT_TRUE(Menu.isVisible());
  EXPECT_EQ(Menu.pos(), QPoint(40, 30));
  Menu.close();
}

}  // namespace
}  // namespace remont
