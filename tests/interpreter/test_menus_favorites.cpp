/*
 * Checks the popup menus a screen text describes, the favourites kept in them and the saved window
 * position. Each test archives a small screen text, has the interpreter build it, then compares
 * the menus, the favourites list and the messages with what is expected. Favourites pass through
 * the screen's settings, which put them in the list, in the favourite menus and in the store under
 * numbered names. The window position is read while the screen is built and written when the
 * screen is destroyed, so the inner scopes that end a screen before the store is read matter. The
 * window and the settings directory come from the fixture and outlive a screen, which lets one
 * test play several runs.
 */
#include <QGuiApplication>
#include <QScreen>

#include "controls/PopupMenu.h"
#include "controls/WindowFrame.h"
#include "interpreter/ActionFixture.h"
#include "support/Errors.h"

namespace remont {
namespace {

using test::Ansi;
using Strings = std::vector<std::string>;

// Must equal the reg_dat of the screens below, because the tests read and write the store directly
// under this key. With another path they would look past the values the screen saves.
constexpr const char* kRegPath = "Software\\Remont\\Test";

class MenusFavoritesTest : public test::ActionFixture {
 protected:
  // Keeps the order of the menu, so comparing the result checks the place of an item as well as
  // its action.
  static Strings Actions(const PopupMenu& m) {
    Strings a;
    for (const PopupMenuItem* item : m.MenuItems()) a.push_back(item->Action);
    return a;
  }
  static Strings Captions(const PopupMenu& m) {
    Strings c;
    for (const PopupMenuItem* item : m.MenuItems()) c.push_back(item->Caption());
    return c;
  }
  std::optional<std::string> Stored(int n) const {
    // A store of its own reads the file as a restarted program would.
    QtSettingsStore fresh(SettingsDir.path());
    return fresh.Read(kRegPath, "favorite_" + std::to_string(n));
  }
  // Puts the slot number before the value, as in "0:Three=c.htm", so a gap or a wrong order in the
  // numbering shows in the comparison. Slots without a value are skipped.
  Strings StoredFavorites() const {
    Strings values;
    // Slots 0 to 20 are one more than the 20 favourites a list holds, so a value left just past a
    // full list would be seen too.
    for (int n = 0; n < 21; ++n)
      if (auto v = Stored(n)) values.push_back(std::to_string(n) + ":" + *v);
    return values;
  }
};

TEST_F(MenusFavoritesTest, AMenuSectionGivesItsItemsActionsShortcutsAndCheckedItem) {
  auto s = Open({{"s.txt",
                  "[f]\ntype=form\n[pop]\ntype=pop_menu\nglob_action=g\ncaption=A;B;C\naction=x;;z\n"
                  "key=Ctrl+F;;F9\ncheck=1\nlength=9\nlast_caption=one two three\nlast_action=last\n"}});
  PopupMenu* pop = s->Lookups().Get<PopupMenu>("pop");
  ASSERT_NE(pop, nullptr);
  // The middle part of "x;;z" is empty, so B takes the glob_action g. The last_action item follows
  // the three from the lists.
  EXPECT_EQ(Actions(*pop), (Strings{"x", "g", "z", "last"}));
  // With length=9 the 13 characters of "one two three" are shortened to "one two...", while the
  // short captions stay whole.
  EXPECT_EQ(Captions(*pop), (Strings{"A", "B", "C", "one two..."}));
  EXPECT_EQ(pop->FixedCount, 3);
  EXPECT_EQ(pop->LastCount, 1);
  // The check value counts from zero: 1 is B, the second item.
  EXPECT_TRUE(pop->ItemAt(1)->isChecked());
  EXPECT_FALSE(pop->ItemAt(0)->isChecked());
  // The shortcuts work while the menu is closed.
  Window.FormKeyDown(&Window, VirtualKey(Qt::Key_F), Qt::ControlModifier);
  Window.FormKeyDown(&Window, VirtualKey(Qt::Key_F9), Qt::NoModifier);
  // The two key presses arrive as x and z: the empty middle part of the key list keeps F9 on the
  // third item.
  EXPECT_EQ(HandedActions(), (Strings{"x", "z"}));
  // A click on an item runs its action.
  pop->ItemAt(2)->trigger();
  EXPECT_EQ(HandedActions(), (Strings{"x", "z", "z"}));
}

TEST_F(MenusFavoritesTest, AMenuWithoutItsListsStaysEmptyAndSaysWhatItNeeds) {
  auto s = Open({{"s.txt", "[f]\ntype=form\n[pop]\ntype=pop_menu\ncaption=A\ncheck=0\n"}});
  // There is a caption but neither action nor glob_action, so no item is made. The check=0 then
  // has no item to mark and CheckIndex stays at -1.
  EXPECT_EQ(s->Lookups().Get<PopupMenu>("pop")->ItemCount(), 0);
  EXPECT_EQ(s->Lookups().Get<PopupMenu>("pop")->CheckIndex, -1);
  EXPECT_EQ(Messages(),
            (Strings{Ansi("Для меню pop надо указать все параметры:") + "\r\n" + Ansi("Caption, Action и можно Key")}));
}

TEST_F(MenusFavoritesTest, MenuSystemMakesTheMenuTheWindowsSystemMenu) {
  auto s = Open({{"s.txt", "[f]\ntype=form\n[sys]\ntype=pop_menu\nmenu_system=1\ncaption=About\naction=about\n"}});
  EXPECT_EQ(Window.Skin()->SystemMenuLink.data(), s->Lookups().Get<PopupMenu>("sys"));
  // A second window is needed because the first one already has the menu "sys" linked. With
  // menu_system=0 the link must still point to the window's own system menu.
  SkinnedWindow other;
  auto t = Load("[f]\ntype=form\n[sys2]\ntype=pop_menu\nmenu_system=0\nglob_action=x\n", &other);
  EXPECT_EQ(other.Skin()->SystemMenuLink.data(), other.SystemMenu());
}

// Two favourite menus that differ in their template: "fav" puts its glob_action before the target
// and has items of its own around the favourites, while "plain" has glob_action=nil and uses the
// bare target as the action. The flag is written once as 1 and once as true, and both must count.
const char* const kFavoriteScreen =
    "[f]\ntype=form\nreg_dat=Software\\Remont\\Test\n"
    "[fav]\ntype=pop_menu\nfavorite=1\nglob_action=open_page*html_see\ncaption=Add;Delete\n"
    "action=add;del\nlast_caption=Clear\nlast_action=clear\n"
    "[plain]\ntype=pop_menu\nfavorite=true\nglob_action=nil\n";

// The glob action names a command the screen does not know, so the triggered item is
// seen where the owner receives it.
TEST_F(MenusFavoritesTest, FavouritesGoToTheTopOfEveryFavouriteMenu) {
  auto s = Open({{"s.txt", kFavoriteScreen}});
  EXPECT_EQ(s->Settings().FavoriteMenuNames(), "fav;plain");
  s->Settings().AddFavorite("Page one=p1.htm");
  s->Settings().AddFavorite("Page two=p2.htm");
  PopupMenu* fav = s->Lookups().Get<PopupMenu>("fav");
  PopupMenu* plain = s->Lookups().Get<PopupMenu>("plain");
  // Favourites stand after the fixed items and before the last one, newest first. The action is
  // the template, a star and the target: "open_page*html_see" and "p2.htm" give
  // "open_page*html_see*p2.htm".
  EXPECT_EQ(Actions(*fav), (Strings{"add", "del", "open_page*html_see*p2.htm", "open_page*html_see*p1.htm", "clear"}));
  EXPECT_EQ(Captions(*fav), (Strings{"Add", "Delete", "Page two", "Page one", "Clear"}));
  EXPECT_EQ(Actions(*plain), (Strings{"p2.htm", "p1.htm"}));
  EXPECT_EQ(fav->ItemAt(2)->Target, "p2.htm");
  EXPECT_EQ(*s->Settings().FavoriteEntries(), (Strings{"Page two=p2.htm", "Page one=p1.htm"}));

  // The same entry in other letters changes nothing; the same target with another
  // caption replaces the older one in the list and in the menus.
  s->Settings().AddFavorite("PAGE ONE=P1.HTM");
  EXPECT_EQ(*s->Settings().FavoriteEntries(), (Strings{"Page two=p2.htm", "Page one=p1.htm"}));
  s->Settings().AddFavorite("First page=p1.htm");
  EXPECT_EQ(*s->Settings().FavoriteEntries(), (Strings{"First page=p1.htm", "Page two=p2.htm"}));
  EXPECT_EQ(Captions(*fav), (Strings{"Add", "Delete", "First page", "Page two", "Clear"}));
  EXPECT_EQ(Captions(*plain), (Strings{"First page", "Page two"}));

  // A favourite item runs its action.
  fav->ItemAt(3)->trigger();
  // Items 0 and 1 are Add and Delete and item 2 is First page, so item 3 is Page two.
  EXPECT_EQ(HandedActions(), (Strings{"open_page*html_see*p2.htm"}));
}

TEST_F(MenusFavoritesTest, TheTwentyFirstFavouritePushesTheOldestOutOfTheListAndTheMenus) {
  auto s = Open({{"s.txt", kFavoriteScreen}});
  // Adds P0 to P20, 21 entries for 20 places. P0 is the oldest and drops out, which leaves P20 in
  // front and P1 at the back.
  for (int i = 0; i < 21; ++i) s->Settings().AddFavorite("P" + std::to_string(i) + "=p" + std::to_string(i) + ".htm");
  EXPECT_EQ(s->Settings().FavoriteEntries()->size(), 20u);
  EXPECT_EQ(s->Settings().FavoriteEntries()->front(), "P20=p20.htm");
  EXPECT_EQ(s->Settings().FavoriteEntries()->back(), "P1=p1.htm");
  PopupMenu* fav = s->Lookups().Get<PopupMenu>("fav");
  // Two fixed items, 20 favourites and one last item make 23: the favourites take indexes 2 to 21
  // and Clear stands at 22.
  EXPECT_EQ(fav->ItemCount(), 2 + 20 + 1);
  EXPECT_EQ(fav->ItemAt(21)->Target, "p1.htm");
  EXPECT_EQ(fav->ItemAt(22)->Action, "clear");
  EXPECT_EQ(s->Lookups().Get<PopupMenu>("plain")->ItemCount(), 20);
  // Slot 0 holds the newest entry, so the oldest of 20 is in slot 19. The screen is still open
  // here, so the value was saved by the change itself and not on leaving.
  EXPECT_EQ(Stored(19), "P1=p1.htm");
}

TEST_F(MenusFavoritesTest, DeletingAFavouriteTakesItOutOfTheListTheMenusAndTheStore) {
  auto s = Open({{"s.txt", kFavoriteScreen}});
  s->Settings().AddFavorite("One=a.htm");
  s->Settings().AddFavorite("Two=ba.htm");
  s->Settings().AddFavorite("Three=c.htm");
  // "a.htm" is inside the newer "ba.htm" too: the entry whose target it is goes.
  s->ExecuteActionText("menu_del_favore*a.htm");
  EXPECT_EQ(*s->Settings().FavoriteEntries(), (Strings{"Three=c.htm", "Two=ba.htm"}));
  EXPECT_EQ(Actions(*s->Lookups().Get<PopupMenu>("plain")), (Strings{"c.htm", "ba.htm"}));
  // Before the deletion the slots held Three, Two and One. Slot 2 must be gone from the store, or
  // the next run would bring One back.
  EXPECT_EQ(StoredFavorites(), (Strings{"0:Three=c.htm", "1:Two=ba.htm"}));
  // A target that is not in the list leaves both entries in place.
  s->Settings().DeleteFavorite("nothing.htm");
  EXPECT_EQ(s->Settings().FavoriteEntries()->size(), 2u);
}

// Counts the changes a screen hands to the store.
class CountingStore : public SettingsStore {
 public:
  // Keeps a reference to the inner store and does not own it, so that store must outlive this one.
  explicit CountingStore(SettingsStore& inner) : Inner(inner) {}
  std::optional<std::string> Read(const std::string& key, const std::string& name) const override {
    return Inner.Read(key, name);
  }
  // Counts calls and not the changes in them: one call with several changes is one write.
  bool Apply(const std::string& key, const std::vector<SettingsChange>& changes) override {
    ++Applies;
    return Inner.Apply(key, changes);
  }
  int Applies = 0;

 private:
  SettingsStore& Inner;
};

// Each change is one replacement of the file (the store's own test): a program killed
// while it saves keeps the whole list before or after the change.
TEST_F(MenusFavoritesTest, EveryChangeOfTheListIsOneWriteOfTheStore) {
  CountingStore counting(Settings);
  InterpreterContext context{Loader, Prompts, counting, Cursors, Types};
  Archive({{"s.txt", kFavoriteScreen}});
  SkinnedWindow window;
  // Declared after the store, the context and the window, so it is destroyed before them. Leaving
  // a screen may still write settings, and the store must exist then.
  ScreenInterpreter s(&window, "s.txt", context);
  s.LoadStructure();
  // Nineteen entries stay below the limit of 20, so no addition pushes another entry out.
  for (int i = 0; i < 19; ++i) s.Settings().AddFavorite("P" + std::to_string(i) + "=p" + std::to_string(i) + ".htm");
  EXPECT_EQ(counting.Applies, 19);
  EXPECT_EQ(StoredFavorites().size(), 19u);
  // P18 is in slot 0, so P3 is in slot 15. Deleting it moves P2, P1 and P0 up by one and empties
  // slot 18, and all of that must be a single Apply.
  s.Settings().DeleteFavorite("p3.htm");
  EXPECT_EQ(counting.Applies, 20);
  EXPECT_EQ(StoredFavorites().size(), 18u);
}

TEST_F(MenusFavoritesTest, FavouritesAreReadBackByTheNextRunNewestFirst) {
  {
    auto first = Open({{"s.txt", kFavoriteScreen}});
    first->Settings().AddFavorite("Old=old.htm");
    first->Settings().AddFavorite("New=new.htm");
  }
  // A new store on the same directory has only what the first run put in the file. The inner scope
  // above ended that run first.
  QtSettingsStore restarted(SettingsDir.path());
  InterpreterContext context{Loader, Prompts, restarted, Cursors, Types};
  SkinnedWindow window;
  ScreenInterpreter second(&window, "s.txt", context);
  second.LoadStructure();
  EXPECT_EQ(*second.Settings().FavoriteEntries(), (Strings{"New=new.htm", "Old=old.htm"}));
  EXPECT_EQ(Actions(*second.Lookups().Get<PopupMenu>("plain")), (Strings{"new.htm", "old.htm"}));
  EXPECT_TRUE(Errors().empty());
}

// Two of five stored favourites deleted while the program runs leave three values.
TEST_F(MenusFavoritesTest, LeavingTheProgramRemovesTheValuesPastTheLastFavourite) {
  for (int n = 0; n < 5; ++n)
    Settings.Write(kRegPath, "favorite_" + std::to_string(n), "F" + std::to_string(n) + "=f" + std::to_string(n));
  {
    auto s = Open({{"s.txt", kFavoriteScreen}});
    EXPECT_EQ(s->Settings().FavoriteEntries()->size(), 5u);
    s->Settings().DeleteFavorite("f1");
    s->Settings().DeleteFavorite("f3");
  }
  // The entries left are numbered again without gaps: F2 moves from slot 2 to 1 and F4 from 4 to
  // 2. Slots 3 and 4 must be empty once the screen is gone.
  EXPECT_EQ(StoredFavorites(), (Strings{"0:F0=f0", "1:F2=f2", "2:F4=f4"}));
}

TEST_F(MenusFavoritesTest, FavouriteSettingsThatAreMissingAreReported) {
  struct Case {
    const char* Name;
    const char* Text;
    // False where building the screen is enough to cause the message, true where it takes adding a
    // favourite.
    bool Add;
    Strings Errors;
  };
  const Case cases[] = {
      {"no reg_dat",
       "[f]\ntype=form\n[fav]\ntype=pop_menu\nfavorite=1\nglob_action=nil\n",
       false,
       {"s.txt|" + Ansi("ReadFavorite. Укажите путь в реестре (reg_dat для form)")}},
      {"no favourite menu",
       "[f]\ntype=form\nreg_dat=x\n[pop]\ntype=pop_menu\nglob_action=nil\n",
       true,
       {"s.txt|" + Ansi("AddFavorite. Укажите меню которое хранит избранное (favorite)")}},
      {"a favourite menu without glob_action",
       "[f]\ntype=form\nreg_dat=x\n[a]\ntype=pop_menu\nfavorite=1\ncaption=X\naction=x\n"
       "[b]\ntype=pop_menu\nfavorite=1\nglob_action=nil\n",
       true,
       {"s.txt|" + Ansi("a.AddFavorite. Пропишите в меню glob_action для работы избранного")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The list of errors is compared whole, so messages of the case before must not be in it.
    Prompts.Log.clear();
    auto s = Open({{"s.txt", c.Text}});
    if (c.Add) s->Settings().AddFavorite("E=e.htm");
    EXPECT_EQ(Errors(), c.Errors);
    // The menus after the one without a template are not updated.
    if (auto* b = qobject_cast<PopupMenu*>(Control(*s, "b"))) {
      // Only the third case has a control "b"; for the others the lookup gives null and this check
      // is skipped.
      EXPECT_EQ(b->ItemCount(), 0);
    }
  }
}

class SavedPositionTest : public MenusFavoritesTest {
 protected:
  // The object name becomes part of the value name, pos_frmMain, so it is set before a screen is
  // opened.
  SavedPositionTest() { Window.setObjectName("frmMain"); }
  const char* PositionScreen = "[f]\ntype=form\nreg_dat=Software\\Remont\\Test\nsave_pos=1\n";
};

TEST_F(SavedPositionTest, TheWindowComesBackWhereItWas) {
  {
    auto s = Open({{"s.txt", PositionScreen}});
    Window.setGeometry(40, 50, 300, 200);
    Window.show();
  }
  // The parts are top, left, width, height and 1 for maximized. The top comes first, so x=40, y=50
  // is saved as "50;40".
  EXPECT_EQ(Settings.Read(kRegPath, "pos_frmMain"), "50;40;300;200;0");
  // Moves the window away, so that only restoring can bring the expected geometry back.
  Window.setGeometry(0, 0, 100, 100);
  auto s = Open({{"s.txt", PositionScreen}});
  EXPECT_EQ(Window.geometry(), QRect(40, 50, 300, 200));
  EXPECT_EQ(Window.Skin()->WindowState(), FrameWindowState::Normal);
  // Written while the screen s is still open: closing it first would save the window's present
  // place, and this value has to be there when t is built.
  Settings.Write(kRegPath, "pos_frmMain", "10;20;300;200;1");
  auto t = Open({{"s.txt", PositionScreen}});
  EXPECT_EQ(Window.Skin()->WindowState(), FrameWindowState::Maximized);
}

TEST_F(SavedPositionTest, APositionOffEveryScreenIsNeitherRestoredNorSaved) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* Name;
    const char* Saved;
    QRect Expected;
  };
  const Case cases[] = {
      {"huge numbers", "2000000000;2000000000;2000000000;2000000000;0", area},
      {"a screen that is gone", "-5000;-9000;300;200;0", QRect(1, 2, 300, 200)},
      {"larger than the screens", "10;20;100000;100000;0", area},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A known start for each case tells what was restored. For the screen that is gone, the result
    // (1, 2, 300, 200) has its place from here and its size from the saved value.
    Window.setGeometry(1, 2, 150, 160);
    Settings.Write(kRegPath, "pos_frmMain", c.Saved);
    auto s = Open({{"s.txt", PositionScreen}});
    EXPECT_EQ(Window.geometry(), c.Expected);
  }
  // A window that was moved off every screen leaves the last good position as it was.
  Settings.Write(kRegPath, "pos_frmMain", "50;40;300;200;0");
  {
    auto s = Open({{"s.txt", PositionScreen}});
    Window.setGeometry(-9000, -9000, 300, 200);
  }
  EXPECT_EQ(Settings.Read(kRegPath, "pos_frmMain"), "50;40;300;200;0");
}

// Saved at scale 1 on a large screen, a window can be larger than this screen, or this
// scale: it comes back inside the work area, and while the user leaves it so, the size
// the user chose stays saved for the screen it fits on.
TEST_F(SavedPositionTest, APositionFromALargerScreenComesBackInsideAndStaysSaved) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const std::string saved =
      "50;100;" + std::to_string(area.width() + 175) + ";" + std::to_string(area.height() + 13) + ";0";
  Settings.Write(kRegPath, "pos_frmMain", saved);
  // The second run shows that leaving the first did not save the reduced size: it must find the
  // same value and end in the same geometry.
  for (int run = 0; run < 2; ++run) {
    {
      auto s = Open({{"s.txt", PositionScreen}});
      EXPECT_EQ(Window.geometry(), area) << "run " << run;
    }
    EXPECT_EQ(Settings.Read(kRegPath, "pos_frmMain"), saved) << "run " << run;
  }
  {
    auto s = Open({{"s.txt", PositionScreen}});
    Window.setGeometry(area.left() + 30, area.top() + 40, 300, 200);
  }
  // Once the window has been moved and resized, its new place replaces the saved one, again with
  // the top first.
  EXPECT_EQ(Settings.Read(kRegPath, "pos_frmMain"),
            std::to_string(area.top() + 40) + ";" + std::to_string(area.left() + 30) + ";300;200;0");
}

// A whole-number key that is no number ends the building; what the user saved before
// must still come back, or leaving the screen would write the defaults over it.
TEST_F(SavedPositionTest, ABuildingCutShortStillTakesThePositionAndFavouritesSaved) {
  // The label with left=12px stands last, so the form and the favourite menu come before the value
  // that ends the building.
  const std::string broken = std::string(PositionScreen) +
                             "[fav]\ntype=pop_menu\nfavorite=1\nglob_action=open_page*html_see\n"
                             "[lbl]\ntype=label\nleft=12px\n";
  Settings.Write(kRegPath, "pos_frmMain", "50;40;300;200;0");
  Settings.Write(kRegPath, "favorite_0", "Page one=p1.htm");
  Window.setGeometry(1, 2, 150, 160);
  {
    Archive({{"s.txt", broken}});
    // The screen is made and built in separate steps, so that it is still there after the
    // exception and its settings can be looked at.
    auto s = Screen("s.txt");
    EXPECT_THROW(s->LoadStructure(), ConversionError);
    EXPECT_EQ(Window.geometry(), QRect(40, 50, 300, 200));
    // Stops the test if there is no list, as the next line dereferences it.
    ASSERT_TRUE(s->Settings().FavoriteEntries());
    EXPECT_EQ(*s->Settings().FavoriteEntries(), (Strings{"Page one=p1.htm"}));
  }
  // Had the saved position not been taken, leaving would have written the geometry set above,
  // "2;1;150;160;0".
  EXPECT_EQ(Settings.Read(kRegPath, "pos_frmMain"), "50;40;300;200;0");
  EXPECT_EQ(StoredFavorites(), (Strings{"0:Page one=p1.htm"}));
}

TEST_F(SavedPositionTest, APartThatIsNoNumberIsAConversionErrorAndAMissingPartSkipsTheValue) {
  Settings.Write(kRegPath, "pos_frmMain", "10;2x;300;200;0");
  Archive({{"s.txt", PositionScreen}});
  auto s = test::ScreenFixture::Screen("s.txt");
  EXPECT_THROW(s->LoadStructure(), ConversionError);
  // An empty part counts as missing and not as a bad number: the building goes on and the whole
  // position is skipped, even its valid parts.
  Settings.Write(kRegPath, "pos_frmMain", "10;;300;200;0");
  Window.setGeometry(1, 2, 150, 160);
  auto t = Open({{"s.txt", PositionScreen}});
  EXPECT_EQ(Window.geometry(), QRect(1, 2, 150, 160));
}

}  // namespace
}  // namespace remont
