/*
 * Builds screens from small structure texts and checks which controls result, in what order and
 * under which parent, and what the user is told when a text is faulty. A test either hands its
 * text to Load, or puts it in the archive, makes a screen and calls LoadStructure itself when
 * something must be set up first. Results are read back from the screen's object lists, the
 * widgets and the prompt log. Screens loaded into the fixture's window share it and add one page
 * each, so tests that loop over cases give each case its own window. Some faults are reported and
 * loading returns normally; others throw and stop the build halfway.
 */
#include <QImage>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "controls/PageStack.h"
#include "controls/ThemeLink.h"
#include "controls/WindowFrame.h"
#include "interpreter/BuildErrors.h"
#include "interpreter/ScreenFixture.h"
#include "platform/ErrorBoundary.h"
#include "support/Errors.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "support/TempCopyFolder.h"

namespace remont {
namespace {

using test::Ansi;
using Strings = std::vector<std::string>;

class StructureLoaderTest : public test::ScreenFixture {
 protected:
  // Reads the parent from the Qt widget tree, not from the structure text, so it shows where the
  // control really landed. A control that was not made gives "(not made)", so a failed comparison
  // says so instead of crashing.
  std::string ParentOf(ScreenInterpreter& s, const char* name) {
    QWidget* c = Control(s, name);
    return c ? ToAnsi(c->parentWidget()->objectName()) : "(not made)";
  }
};

TEST_F(StructureLoaderTest, ChildrenFollowTheirMasterWhereverTheirSectionStands) {
  struct Case {
    const char* Name;
    const char* Text;
    Strings Order;
  };
  // Both texts describe the same tree. In the second, a21, a1 and a2 stand before their masters
  // and wait: b hangs on the form and is made first, then a, then a's children in file order, a2
  // followed at once by its own a21, and last c. "master=A" and "master=MAIN" also check that
  // masters are matched without regard to case.
  const Case cases[] = {
      {"parents first",
       "[Main]\ntype=form\n[a]\ntype=box\n[a1]\ntype=leaf\nmaster=a\n[a2]\ntype=box\nmaster=A\n"
       "[a21]\ntype=leaf\nmaster=a2\n[b]\ntype=leaf\nmaster=main\n[c]\ntype=leaf\n",
       {"a", "a1", "a2", "a21", "b", "c"}},
      {"children first",
       "[a21]\ntype=leaf\nmaster=a2\n[a1]\ntype=leaf\nmaster=a\n[a2]\ntype=box\nmaster=A\n[b]\ntype=leaf\n"
       "master=MAIN\n[a]\ntype=box\n[Main]\ntype=form\n[c]\ntype=leaf\n",
       {"b", "a", "a1", "a2", "a21", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A second file in the same window would get page "p1", and b's parent would no longer be
    // "Default".
    SkinnedWindow window;
    auto s = Load(c.Text, &window);
    EXPECT_EQ(Names(s->Objects().All()), c.Order);
    EXPECT_EQ(ParentOf(*s, "a21"), "a2");
    EXPECT_EQ(ParentOf(*s, "a1"), "a");
    EXPECT_EQ(ParentOf(*s, "b"), "Default");
    EXPECT_EQ(Names(s->Objects().List(ObjectList::Panel)), (Strings{"a", "a2"}));
    EXPECT_TRUE(Errors().empty());
  }
}

TEST_F(StructureLoaderTest, ObjectsWithoutAContainerMasterAreLeftOutAndLoadingFinishes) {
  // Only leaf1 and big can be made: a leaf holds no children, "nowhere" does not exist, and n and
  // odd give no control to stand in. Of all these only the unknown type frame is reported; the
  // others are dropped silently.
  Strings handed;
  Archive({{"s.txt",
            "[f]\ntype=form\naction=loaded*1\n[leaf1]\ntype=leaf\n[in_leaf]\ntype=leaf\nmaster=leaf1\n"
            "[orphan]\ntype=leaf\nmaster=nowhere\n[n]\ntype=none\n[in_none]\ntype=leaf\nmaster=n\n"
            "[odd]\ntype=frame\n[in_odd]\ntype=box\nmaster=odd\n[big]\ntype=BOX\n"}});
  auto s = Screen("s.txt");
  // Set before LoadStructure, because the form's own action is handed over while the file loads.
  s->SetOwnerHandler([&](const ParsedAction& a) { handed.push_back(a.Action); });
  s->LoadStructure();
  EXPECT_EQ(Names(s->Objects().All()), (Strings{"leaf1", "big"}));
  EXPECT_EQ(Errors(), (Strings{"s.txt|" + Ansi("MakeObject. Объект odd имеет неизвестный тип frame")}));
  EXPECT_EQ(handed, (Strings{"loaded*1"}));
}

// A chain of client panels under a theme, as a careless structure file gives it: Qt
// styles, places and paints each widget by walking its ancestors, so the chain stops at
// kMaxNesting levels, said once, and the objects above it are made as written.
TEST_F(StructureLoaderTest, ObjectsNestedTooDeepAreLeftOutAndSaidOnce) {
  // Twenty levels more than allowed, so that one message for the whole cut-off branch can be told
  // from one message per object.
  constexpr int kDepth = kMaxNesting + 20;
  std::string text = "[f]\ntype=form\nskin=look.qss*default\n";
  for (int i = 1; i <= kDepth; ++i) {
    text += "[p" + std::to_string(i) + "]\ntype=panel\nalign=client\n";
    if (i > 1) text += "master=p" + std::to_string(i - 1) + "\n";
  }
  Archive({{"s.txt", text}, {"look.qss", "QFrame[themeObject=\"default\"] { background: #102030; }"}});
  SkinnedWindow window;
  auto s = Screen("s.txt", &window);
  s->LoadStructure();
  const Strings made = Names(s->Objects().All());
  // Stops the test here on a wrong count, as back() on an empty list is undefined.
  ASSERT_EQ(made.size(), static_cast<std::size_t>(kMaxNesting));
  EXPECT_EQ(made.back(), "p" + std::to_string(kMaxNesting));
  const std::string first = "p" + std::to_string(kMaxNesting + 1);
  // The names follow kMaxNesting, but the 100 in the expected text is a literal and has to agree
  // with it.
  EXPECT_EQ(Errors(), (Strings{"s.txt|" + Ansi("MakeObject. Объект ") + first +
                               Ansi(" вложен глубже 100 уровней и не создан, как и всё, что в нём")}));
  // The innermost panel made is themed and fills the page.
  QWidget* innermost = Control(*s, made.back().c_str());
  EXPECT_EQ(ThemeObjectOf(innermost), "default");
  // Each panel is client-aligned in the one before, so equal sizes show that the alignment went
  // through every level.
  EXPECT_EQ(innermost->size(), s->Page()->size());
}

// The list of sections holds 16382 bytes of names; the name that crosses the mark is
// cut, here "p2915" to "p29", the name of another section: it is left out, not made twice.
TEST_F(StructureLoaderTest, ASectionNameCutByTheListIsNotMadeTwice) {
  std::string text = "[f]\ntype=form\n";
  // Each name takes its length plus one byte: f 2, p1 to p9 27, p10 to p99 360, p100 to p999 4500,
  // p1000 to p2914 11490, together 16379. Three bytes are left of 16382, just enough for "p29".
  for (int i = 1; i <= 3000; ++i) text += "[p" + std::to_string(i) + "]\ntype=leaf\n";
  auto s = Load(text);
  // The cut name is skipped without a message, unlike a name really written twice, which stops the
  // build.
  EXPECT_EQ(Errors(), Strings{});
  const Strings names = Names(s->Objects().All());
  ASSERT_EQ(names.size(), 2914u);
  EXPECT_EQ(names.back(), "p2914");
}

TEST_F(StructureLoaderTest, ASecondFileGetsPageP1AndActivateSwitchesBack) {
  auto first = Load("[one]\ntype=form\n[x]\ntype=leaf\n");
  auto second = Load("[two]\ntype=form\n[y]\ntype=leaf\n");
  ASSERT_NE(Window.Pages(), nullptr);
  EXPECT_EQ(Window.Pages()->PageCount(), 2);
  EXPECT_EQ(Window.Pages()->Page(1)->objectName(), "p1");
  EXPECT_EQ(Window.Pages()->PageIndex(), 1);
  EXPECT_EQ(first->PageIndex(), 0);
  EXPECT_EQ(second->PageIndex(), 1);
  EXPECT_EQ(ParentOf(*second, "y"), "p1");
  Strings toFirst, toSecond;
  first->SetOwnerHandler([&](const ParsedAction& a) { toFirst.push_back(a.Action); });
  second->SetOwnerHandler([&](const ParsedAction& a) { toSecond.push_back(a.Action); });
  first->Activate();
  EXPECT_EQ(Window.Pages()->PageIndex(), 0);
  // The window has one action route, and Activate points it at the screen whose page it shows; the
  // other screen's handler must stay silent.
  Window.RunAction(ParsedAction{"shortcut*one", 0, 0, 0});
  second->Activate();
  EXPECT_EQ(Window.Pages()->PageIndex(), 1);
  Window.RunAction(ParsedAction{"shortcut*two", 0, 0, 0});
  EXPECT_EQ(toFirst, (Strings{"shortcut*one"}));
  EXPECT_EQ(toSecond, (Strings{"shortcut*two"}));
  // The window outlives a screen: its callbacks then reach nothing.
  second.reset();
  Window.RunAction(ParsedAction{"late", 0, 0, 0});
  EXPECT_EQ(toSecond.size(), 1u);
}

TEST_F(StructureLoaderTest, FormColourPaintsThePageUnlessItIsBlack) {
  struct Case {
    const char* Color;
    QColor Page;
  };
  // The "$" form is written blue, green, red, so $0000FF is red. "0" would be black and counts as
  // no colour: the page keeps an invalid QColor.
  const Case cases[] = {{"$0000FF", QColor(255, 0, 0)}, {"#00FF00", QColor(0, 255, 0)}, {"0", QColor()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Color);
    SkinnedWindow window;
    auto s = Load(std::string("[f]\ntype=form\ncolor=") + c.Color + "\n[x]\ntype=leaf\n", &window);
    EXPECT_EQ(window.Pages()->Page(0)->Color(), c.Page);
  }
}

TEST_F(StructureLoaderTest, HotKeysRegisterEveryKeyForTheirOwnPage) {
  Strings handed;
  auto first = Load("[main]\ntype=form\n[keys]\ntype=hot_key\nmaster=main\na=F5*first_f5\n");
  // Both files bind F5. The second is loaded last and its page is current, so its action must run.
  // The text is split at the first "*" only: "Ctrl+F*find*x" gives the key Ctrl+F and the action
  // "find*x".
  auto second = Load(
      "[f]\ntype=form\n[bx]\ntype=box\n[keys]\ntype=hot_key\nmaster=bx\nclose=F5*second_f5//more\n"
      "anything=Ctrl+F*find*x\n");
  second->SetOwnerHandler([&](const ParsedAction& a) { handed.push_back(a.Action); });
  // Every key but "type" is a shortcut, "master" too; it names no key and never fires.
  ASSERT_EQ(Window.HotKeys().Count(), 5);
  EXPECT_EQ(Window.HotKeys().ShortCutOf(0), 0);
  EXPECT_EQ(Window.HotKeys().PageOf(1), 0);
  EXPECT_EQ(Window.HotKeys().ShortCutOf(2), 0);
  EXPECT_EQ(Window.HotKeys().ActionOf(3), "second_f5//more");
  EXPECT_EQ(Window.HotKeys().PageOf(3), 1);
  // windowHandle() is null until the native window exists, so the window is shown before keys are
  // sent.
  Window.show();
  QTest::keyClick(Window.windowHandle(), Qt::Key_F5);
  QTest::keyClick(Window.windowHandle(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(handed, (Strings{"second_f5//more", "find*x"}));
}

TEST_F(StructureLoaderTest, FilesWithoutExactlyOneFormBuildNothing) {
  auto none = Load("[x]\ntype=leaf\n");
  auto two = Load("[f]\ntype=form\n[g]\ntype=form\n[x]\ntype=leaf\n");
  EXPECT_EQ(none->Objects().All().Count(), 0);
  EXPECT_EQ(two->Objects().All().Count(), 0);
  // The forms are counted before anything is built, so not even the page stack is made.
  EXPECT_EQ(Window.Pages(), nullptr);
  const std::string text = Ansi("LoadStructure. Структура должна содержать ровно один объект типа form, найдено: ");
  EXPECT_EQ(Errors(), (Strings{"struct1.txt|" + text + "0", "struct2.txt|" + text + "2"}));
}

TEST_F(StructureLoaderTest, AnEmptyOrMissingFileSaysThereIsNoData) {
  Archive({{"empty.txt", "; nothing\n"}});
  auto s = Screen("missing.txt");
  s->LoadStructure();
  ASSERT_EQ(Prompts.Log.size(), 2u);
  // rfind from position 0 tests only the beginning of the text.
  EXPECT_EQ(Prompts.Log[0].Text.rfind(Ansi("Не найден файл "), 0), 0u);
  EXPECT_EQ(Prompts.Log[1].Text, Ansi("Нету данных в missing.txt. Это безусловно End..."));
  auto e = Screen("empty.txt");
  e->LoadStructure();
  EXPECT_EQ(Prompts.Log.back().Text, Ansi("Нету данных в empty.txt. Это безусловно End..."));
}

TEST_F(StructureLoaderTest, ReportErrorNamesTheFileAndCanBeSwitchedOff) {
  auto s = Load("[f]\ntype=form\n");
  s->Reports().ReportError("GetControl. x");
  s->Reports().SetReportErrors(false);
  s->Reports().ReportError("not shown");
  EXPECT_EQ(Errors(), (Strings{"struct1.txt|GetControl. x"}));
}

TEST_F(StructureLoaderTest, BuildErrorsStopTheBuildAndReachTheCaller) {
  struct Case {
    const char* Name;
    const char* Text;
    const char* Message;
    Strings Made;
  };
  // Objects made before the fault stay, those after it are never reached, so c is missing in each
  // list. The anchor has three numbers and the fourth is read as an empty string, hence the '' in
  // its message. B clashes with b because names ignore case. A bad window key fails before the
  // first object.
  const Case cases[] = {
      {"integer key",
       "[f]\ntype=form\n[a]\ntype=leaf\n[b]\ntype=leaf\nwidth=12px\n[c]\ntype=leaf\n",
       "'12px' is not a valid integer value",
       {"a"}},
      {"short anchor",
       "[f]\ntype=form\n[a]\ntype=leaf\n[b]\ntype=leaf\nanchor=1 2 3\n[c]\ntype=leaf\n",
       "'' is not a valid integer value",
       {"a"}},
      {"bad name",
       "[f]\ntype=form\n[a]\ntype=leaf\n[1b]\ntype=leaf\n[c]\ntype=leaf\n",
       "'1b' is not a valid component name",
       {"a"}},
      {"duplicate name",
       "[f]\ntype=form\n[a]\ntype=leaf\n[b]\ntype=leaf\n[B]\ntype=leaf\n[c]\ntype=leaf\n",
       "A component named B already exists",
       {"a", "b"}},
      {"window key", "[f]\ntype=form\nmin_width=wide\n[a]\ntype=leaf\n", "'wide' is not a valid integer value", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SkinnedWindow window;
    Archive({{"x.txt", c.Text}});
    auto s = Screen("x.txt", &window);
    Prompts.Log.clear();
    EXPECT_FALSE(RunGuarded(Prompts, [&] { s->LoadStructure(); }));
    EXPECT_EQ(Names(s->Objects().All()), c.Made);
    // Painting must be on again even when the build was broken off by an exception.
    EXPECT_TRUE(window.Skin()->Painting());
    ASSERT_EQ(Prompts.Log.size(), 1u);
    EXPECT_EQ(Prompts.Log[0].Kind, "error");
    EXPECT_EQ(Prompts.Log[0].Text, c.Message);
  }
}

// The structure file is read in memory: no plain copy in the temporary folder or in the
// process's own one.
TEST_F(StructureLoaderTest, LoadingWritesNoCopyAndDestroyingTheScreenDeletesEachControlOnce) {
  test::TestFolder temp;
  const char* old = std::getenv("TMPDIR");
  // Copied, since setenv may invalidate the pointer getenv returned.
  const std::string saved = old ? old : "";
  setenv("TMPDIR", temp.Native().c_str(), 1);
  auto s = Load("[f]\ntype=form\n[a]\ntype=box\n[a1]\ntype=leaf\nmaster=a\n[b]\ntype=leaf\n");
  // A variable that was not set before is removed again rather than left as an empty string.
  old ? setenv("TMPDIR", saved.c_str(), 1) : unsetenv("TMPDIR");
  EXPECT_TRUE(std::filesystem::is_empty(temp.Native()));
  if (const std::string own = TempCopyDir(); !own.empty()) {
    for (const auto& e : std::filesystem::directory_iterator(NativePath(DropSlash(own))))
      EXPECT_EQ(e.path().filename(), "lock");
  }
  // A QPointer turns null when its widget is destroyed, so deletion can be checked without
  // touching freed memory.
  QPointer<QWidget> inner = Control(*s, "a1");
  QPointer<QWidget> outer = Control(*s, "a");
  // Deleted behind the screen's back: the object lists must forget b, or the screen would later
  // delete it a second time.
  delete Control(*s, "b");
  EXPECT_EQ(Names(s->Objects().All()), (Strings{"a", "a1"}));
  EXPECT_EQ(s->Objects().List(ObjectList::Button).Count(), 1);
  // a1 is a child of a, so Qt already deletes it along with a; the screen must not delete it
  // again.
  s.reset();
  EXPECT_TRUE(inner.isNull());
  EXPECT_TRUE(outer.isNull());
  EXPECT_FALSE(Window.isVisible());
}

TEST_F(StructureLoaderTest, CursorNumbersOfTheProgramServeThisAndLaterScreens) {
  auto s = Load("[f]\ntype=form\n[a]\ntype=leaf\ncursor=144\n[b]\ntype=leaf\ncursor=crHandPoint\n");
  EXPECT_FALSE(Control(*s, "a")->cursor().pixmap().isNull());
  EXPECT_EQ(Control(*s, "b")->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(Cursors.Has(140));
  EXPECT_EQ(ThemeObjectOf(Control(*s, "a")), "default");
}

// Common keys are applied from the last to the first, the type's keys in file order;
// both read the first of two equal keys.
TEST_F(StructureLoaderTest, KeyOrder) {
  auto s = Load("[f]\ntype=form\n[a]\ntype=leaf\nwidth=30\nsize=5*6\nleft=7\nwidth=90\nheight=40\n[b]\ntype=leaf\n");
  // The fourth entry shows 30 although the file has 90 there, because the value is looked up by
  // name and the first width is found.
  EXPECT_EQ(test::KeyLog(), (Strings{"a.width=30", "a.size=5*6", "a.left=7", "a.width=30", "a.height=40"}));
  // The size key decides over width and height, giving 5 by 6 instead of 30 by 40; no top is
  // given, so it stays 0.
  EXPECT_EQ(Control(*s, "a")->geometry(), QRect(7, 0, 5, 6));
}

}  // namespace
}  // namespace remont
