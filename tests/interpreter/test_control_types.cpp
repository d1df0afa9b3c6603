/*
 * Checks what the object types of a structure file turn into and what their keys set. One table
 * test puts an object of each listed type on a single screen and looks at its class, object list
 * and theme. Most key tests go through Run, which builds a fresh screen for each KeyCase and
 * passes it, with the fixture, to the case's check. Tests about failures build their screens
 * directly, because they compare the messages or need the screen after loading has thrown. The
 * prompts log is shared by all builds of a test, so it is cleared where messages of one build are
 * compared after another.
 */
#include <QApplication>
#include <algorithm>
#include <functional>

#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/ControlLook.h"
#include "controls/Label.h"
#include "controls/LineEdit.h"
#include "controls/ListBox.h"
#include "controls/LoadedThemes.h"
#include "controls/Panel.h"
#include "controls/PictureBox.h"
#include "controls/ProgressBar.h"
#include "controls/ProportionalPanel.h"
#include "controls/RadioButton.h"
#include "controls/ScrollArea.h"
#include "controls/SpinBox.h"
#include "controls/Splitter.h"
#include "controls/ThemeLink.h"
#include "controls/ToolButton.h"
#include "controls/TrackBar.h"
#include "interpreter/ControlFixture.h"
#include "support/Errors.h"

namespace remont {
namespace {

using test::Ansi;
using Strings = std::vector<std::string>;

// For comparing with widget texts, which are QString. Strings the program keeps as bytes are
// compared through Ansi instead.
QString W(const char* utf8) { return QString::fromUtf8(utf8); }

class ControlTypesTest : public test::ControlFixture {};

TEST_F(ControlTypesTest, EveryTypeMakesItsClassInItsListWithItsTheme) {
  struct Case {
    const char* Name;
    const char* Type;
    // Taken from Qt's meta object, which reports the base class's name for a class declared
    // without Q_OBJECT; the comparison therefore also catches a missing macro.
    const char* Class;
    ObjectList List;
    // True when a control without a skin key carries the theme object "default", false when its
    // theme object stays empty.
    bool DefaultTheme;
  };
  // SP_BUTTON is written in capitals on purpose of the check further down: types match in any
  // case, and the type stored on the control is in lower case.
  const Case cases[] = {
      {"b", "button", "remont::Button", ObjectList::Button, true},
      {"sb", "SP_BUTTON", "remont::ToolButton", ObjectList::SpButton, true},
      {"p", "panel", "remont::Panel", ObjectList::Panel, true},
      {"pp", "parent_panel", "remont::ProportionalPanel", ObjectList::ParentPanel, false},
      {"sp", "split", "remont::Splitter", ObjectList::Split, true},
      {"l", "label", "remont::Label", ObjectList::Label, true},
      {"tb", "track_bar", "remont::TrackBar", ObjectList::TrackBar, true},
      {"lb", "list_box", "remont::ListBox", ObjectList::ListBox, true},
      {"sc", "scroll_box", "remont::ScrollArea", ObjectList::ScrollBox, true},
      {"e", "edit_box", "remont::LineEdit", ObjectList::EditBox, false},
      {"cb", "check_box", "remont::CheckBox", ObjectList::CheckBox, false},
      {"rb", "r_button", "remont::RadioButton", ObjectList::RadioButton, false},
      {"pb", "progress_bar", "remont::ProgressBar", ObjectList::ProgressBar, false},
      {"co", "combo_box", "remont::ComboBox", ObjectList::ComboBox, false},
      {"pi", "pic", "remont::PictureBox", ObjectList::Pic, false},
      {"se", "spin_edit", "remont::SpinBox", ObjectList::SpinEdit, false},
  };
  std::string text;
  for (const Case& c : cases) text += std::string("[") + c.Name + "]\ntype=" + c.Type + "\n";
  // One label for each kind of container, placed inside it by the master key.
  text += "[p_in]\ntype=label\nmaster=p\n[pp_in]\ntype=label\nmaster=pp\n[sc_in]\ntype=label\nmaster=sc\n";
  // A button is no container: this label must not be made at all, and the empty error list at the
  // end shows that it is dropped without a message.
  text += "[b_in]\ntype=label\nmaster=b\n";
  SkinnedWindow* window = NewWindow();
  auto s = Build(text, {}, window);
  // isVisible is true only when the window and all parents are shown as well, so the window has to
  // be shown before the loop.
  window->show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    QWidget* control = Control(*s, c.Name);
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->metaObject()->className(), c.Class);
    // The list is searched by name rather than compared whole, because it may hold more than this
    // case's object, as the label list does with the labels placed in containers.
    Strings listed = Names(s->Objects().List(c.List));
    EXPECT_NE(std::find(listed.begin(), listed.end(), c.Name), listed.end());
    EXPECT_EQ(ThemeObjectOf(control), c.DefaultTheme ? "default" : "");
    EXPECT_EQ(ObjectTypeOf(control), QString::fromLatin1(c.Type).toLower().toStdString());
    EXPECT_TRUE(control->isVisible());
  }
  // Containers hold their children; a scroll box holds them on its client.
  EXPECT_EQ(Control(*s, "p_in")->parentWidget(), Control(*s, "p"));
  EXPECT_EQ(Control(*s, "pp_in")->parentWidget(), Control(*s, "pp"));
  // The label's parent is the scroll box's Client widget, not the scroll box itself, so code that
  // walks from a child to its container meets one more level here.
  EXPECT_EQ(Control(*s, "sc_in")->parentWidget(), Get<ScrollArea>(*s, "sc")->Client());
  EXPECT_EQ(Control(*s, "b_in"), nullptr);
  // Starting values: a check box is captioned with its name, a radio button with nothing.
  EXPECT_EQ(Get<CheckBox>(*s, "cb")->text(), "cb");
  EXPECT_TRUE(Get<RadioButton>(*s, "rb")->text().isEmpty());
  EXPECT_TRUE(Get<LineEdit>(*s, "e")->text().isEmpty());
  EXPECT_TRUE(Errors().empty());
}

// Declared ahead because KeyCase names the fixture in its check, while the fixture's Run takes a
// list of KeyCase.
class ControlKeysTest;

// Each case builds its own screen from a few objects and checks what the keys set.
struct KeyCase {
  const char* Name;
  // Structure text of the objects only. They are made in the order written, which matters for keys
  // that name another object.
  const char* Objects;
  // Gets the fixture for lookups and messages, and the screen built from Objects, which lives only
  // until the check returns.
  std::function<void(ControlKeysTest&, ScreenInterpreter&)> Check;
};

// The checks reach the fixture through a reference to this class from inside test classes derived
// from it, where C++ refuses access to protected members. What they use is therefore made public
// here.
class ControlKeysTest : public test::ControlFixture {
 public:
  using ScreenFixture::Control;
  using ScreenFixture::Errors;

  // Finds a control by type and name. A failed lookup is recorded under the control's name and
  // does not end the check, so the caller still receives the null pointer.
  template <class T>
  T* At(ScreenInterpreter& s, const char* name) {
    T* control = Get<T>(s, name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

 protected:
  // Builds and checks the cases one after another. All of them share the same files, and a screen
  // is destroyed before the next one is built.
  void Run(const std::vector<KeyCase>& cases, const test::FileList& files = {}) {
    for (const KeyCase& c : cases) {
      SCOPED_TRACE(c.Name);
      // Lets a check that asks for Errors see only the messages of its own screen.
      Prompts.Log.clear();
      auto s = Build(c.Objects, files);
      c.Check(*this, *s);
    }
  }
};

TEST_F(ControlKeysTest, Buttons) {
  Run({
      {"button",
       "[c]\ntype=button\ncaption=Пуск\nhint=Нажать\ntext_align=left\nword_wrap=true\ntransparent=false\n"
       "action=go*1\nfont=Arial*14*#FF0000*b\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         // The font key splits at the stars into family, size, colour and style: Arial, 14,
         // #FF0000 and b for bold. The colour does not belong to the QFont and ends up in the
         // palette's ButtonText.
         auto* b = f.At<Button>(s, "c");
         EXPECT_EQ(b->text(), W("Пуск"));
         EXPECT_EQ(b->toolTip(), W("Нажать"));
         EXPECT_EQ(b->TextAlign(), TextAlignment::LeftJustify);
         EXPECT_TRUE(b->WordWrap());
         EXPECT_FALSE(IsTransparent(b));
         EXPECT_EQ(b->ClickAction, "go*1");
         EXPECT_EQ(b->font().family(), "Arial");
         EXPECT_EQ(b->font().pointSize(), 14);
         EXPECT_TRUE(b->font().bold());
         EXPECT_EQ(b->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
       }},
      {"a bad boolean gives the key's default", "[c]\ntype=button\nword_wrap=perhaps\ntransparent=perhaps\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         auto* b = f.At<Button>(s, "c");
         // The same bad word gives opposite results, because each key has its own default: false
         // for word_wrap, true for transparent.
         EXPECT_FALSE(b->WordWrap());
         EXPECT_TRUE(IsTransparent(b));
       }},
      {"speed buttons of a group",
       "[c]\ntype=sp_button\ncaption=A\ngroup=2\ndown=1\naction=zoom*in\nskin=accent*x.qss\n"
       "[d]\ntype=sp_button\ngroup=2\ndown=true\n[e]\ntype=sp_button\ndown=1\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         // Both c and d ask to be down in group 2. Only one button of a group can look down, and
         // d, made last, wins; e has no group and does not affect them.
         auto* c = f.At<ToolButton>(s, "c");
         auto* d = f.At<ToolButton>(s, "d");
         EXPECT_EQ(c->GroupIndex(), 2);
         // Shown up by d, still remembered down.
         EXPECT_TRUE(c->Pressed);
         EXPECT_FALSE(c->isChecked());
         EXPECT_TRUE(d->Pressed);
         EXPECT_TRUE(d->isChecked());
         EXPECT_TRUE(f.At<ToolButton>(s, "e")->Pressed);
         EXPECT_EQ(c->ClickAction, "zoom*in");
         // The object alone: no theme file is loaded for a speed button.
         EXPECT_EQ(ThemeObjectOf(c), "accent");
         EXPECT_EQ(s.Skins().Count(), 0);
       }},
      {"check boxes",
       "[c]\ntype=check_box\naction=filter*insert\ncheck=1\nenable_control=A;Б;\n"
       "[c2]\ntype=check_box\ncaption=Фильтр\nhint=h\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         auto* c = f.At<CheckBox>(s, "c");
         // Without a caption key the box shows its own name.
         EXPECT_EQ(c->text(), "c");
         EXPECT_TRUE(c->isChecked());
         EXPECT_EQ(c->ActionTemplate, "filter*insert");
         // The names are stored in lower case, Cyrillic letters included, and the empty name after
         // the last ";" is kept.
         EXPECT_EQ(c->EnableNames, (Strings{"a", Ansi("б"), ""}));
         EXPECT_EQ(f.At<CheckBox>(s, "c2")->text(), W("Фильтр"));
       }},
      {"radio buttons", "[r]\ntype=r_button\n[r2]\ntype=r_button\ncaption=Да\ncheck=true\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         EXPECT_TRUE(f.At<RadioButton>(s, "r")->text().isEmpty());
         EXPECT_FALSE(f.At<RadioButton>(s, "r")->isChecked());
         EXPECT_EQ(f.At<RadioButton>(s, "r2")->text(), W("Да"));
         EXPECT_TRUE(f.At<RadioButton>(s, "r2")->isChecked());
       }},
  });
}

TEST_F(ControlKeysTest, Containers) {
  Run({
      {"panel", "[c]\ntype=panel\naction=dbl*1\nmin_width=50\nmax_width=200\nmin_height=20\nskin=card\ncaption=X\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         auto* p = f.At<Panel>(s, "c");
         EXPECT_EQ(p->ClickAction, "dbl*1");
         EXPECT_EQ(p->minimumWidth(), 50);
         EXPECT_EQ(p->maximumWidth(), 200);
         EXPECT_EQ(p->minimumHeight(), 20);
         EXPECT_EQ(ThemeObjectOf(p), "card");
       }},
      {"a panel shown again where it was", "[c]\ntype=panel\nleft=10\ntop=20\nwidth=50\nheight=30\nvisible_ex=1\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         auto* p = f.At<Panel>(s, "c");
         // With visible_ex=1 the panel starts hidden but keeps its place, so ShowOrHide must bring
         // it back at 10, 20.
         EXPECT_TRUE(p->isHidden());
         p->ShowOrHide();
         EXPECT_FALSE(p->isHidden());
         EXPECT_EQ(p->pos(), QPoint(10, 20));
       }},
      {"a panel centred across", "[c]\ntype=panel\nwidth=80\nheight=20\nanchor=* 5 * *\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         auto* p = f.At<Panel>(s, "c");
         // The anchor's four parts stand for left, top, right and bottom. Stars at left and right
         // centre the panel across, while the 5 fixes its top edge, so it is not centred
         // vertically.
         EXPECT_TRUE(p->CenterHorz());
         EXPECT_FALSE(p->CenterVert());
         // In a parent 400 wide, for example, the left edge is (400 - 80) / 2 = 160.
         EXPECT_EQ(p->geometry(), QRect((p->parentWidget()->width() - 80) / 2, 5, 80, 20));
       }},
      {"parent panel in percent", "[c]\ntype=parent_panel\nwidth=50%\nheight=10%\ncolor=#00FF00\nanchor=* 0 * *\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         auto* p = f.At<ProportionalPanel>(s, "c");
         QSize client = ClientSize(p->parentWidget());
         EXPECT_EQ(p->WidthPercent, 50);
         // The division comes first and drops the remainder: a client 450 wide gives 450 / 100 *
         // 50 = 200, not 225. Multiplying first would give other sizes.
         EXPECT_EQ(p->width(), client.width() / 100 * 50);
         EXPECT_EQ(p->height(), client.height() / 100 * 10);
         EXPECT_TRUE(p->CenterHorz());
         // Centring uses the parent's full width, whereas the percentages above are taken from its
         // client size.
         EXPECT_EQ(p->x(), (p->parentWidget()->width() - p->width()) / 2);
         EXPECT_EQ(p->palette().color(QPalette::Window), QColor(0, 255, 0));
       }},
      {"parent panel in pixels", "[c]\ntype=parent_panel\nwidth=120\nmin_width=100\nmin_height=40\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         auto* p = f.At<ProportionalPanel>(s, "c");
         // Zero marks a width given in pixels; 120 is then used as it stands.
         EXPECT_EQ(p->WidthPercent, 0);
         EXPECT_EQ(p->width(), 120);
         EXPECT_EQ(p->minimumWidth(), 100);
         EXPECT_EQ(p->minimumHeight(), 40);
       }},
      {"scroll box", "[c]\ntype=scroll_box\nskin=bar\nanchor=0 0 0 0\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         auto* b = f.At<ScrollArea>(s, "c");
         EXPECT_EQ(ThemeObjectOf(b), "bar");
         // Four zeros leave no distance on any side, so the box fills the client area.
         EXPECT_EQ(b->size(), ClientSize(b->parentWidget()));
       }},
  });
}

TEST_F(ControlKeysTest, SimpleControls) {
  Run({
      {"label",
       "[c]\ntype=label\ncaption=Заголовок\nurl=1\nauto_size=1\ntext_align=right\nword_wrap=1\nhint=h\n"
       "font=*16\nskin=title\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         auto* l = f.At<Label>(s, "c");
         EXPECT_EQ(l->text(), W("Заголовок"));
         // The font key after "url" changes the size only: the link look stays.
         EXPECT_TRUE(l->font().underline());
         // The font key *16 has an empty family part, which leaves the rest of the font alone.
         EXPECT_EQ(l->font().pointSize(), 16);
         EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);
         EXPECT_TRUE(l->AutoSize());
         EXPECT_TRUE(l->alignment() & Qt::AlignRight);
         EXPECT_TRUE(l->wordWrap());
         EXPECT_EQ(l->toolTip(), "h");
         EXPECT_EQ(ThemeObjectOf(l), "title");
       }},
      {"edit boxes",
       "[a]\ntype=edit_box\nonly_number=1\n[b]\ntype=edit_box\nonly_number=1\nmin_link=A\naction=find*x\n"
       "[c]\ntype=edit_box\nmin_link=b\nhint=h\n[d]\ntype=edit_box\nonly_number=1\nmin_link=c\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         // The boxes form a chain: b links to a, c to b, and d tries c. Only the box linked to has
         // to be digits-only, so c may link to b although c itself takes any text, while d's link
         // to c stays empty.
         auto* a = f.At<LineEdit>(s, "a");
         auto* b = f.At<LineEdit>(s, "b");
         EXPECT_TRUE(b->OnlyNumber);
         EXPECT_EQ(b->MinLink(), a);
         EXPECT_EQ(b->EnterAction, "find*x");
         EXPECT_FALSE(f.At<LineEdit>(s, "c")->OnlyNumber);
         EXPECT_EQ(f.At<LineEdit>(s, "c")->MinLink(), b);
         // A box that is not digits-only cannot be linked, and that is no error.
         EXPECT_EQ(f.At<LineEdit>(s, "d")->MinLink(), nullptr);
         EXPECT_TRUE(f.Errors().empty());
       }},
      {"spin edit", "[c]\ntype=spin_edit\nmin=1\nmax=10\nhint=h\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         auto* e = f.At<SpinBox>(s, "c");
         EXPECT_EQ(e->MinLimit, 1);
         EXPECT_EQ(e->MaxLimit, 10);
         // One above the limit, to show that max=10 also holds for values set from code.
         e->setValue(11);
         EXPECT_EQ(e->value(), 10);
       }},
      {"bars, splitter and picture",
       "[tb]\ntype=track_bar\nhint=t\nskin=bar\n[pb]\ntype=progress_bar\nhint=p\n[sp]\ntype=split\nskin=bar\n"
       "[pi]\ntype=pic\nskin=logo\nanchor=* * 0 0\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         EXPECT_EQ(f.At<TrackBar>(s, "tb")->toolTip(), "t");
         EXPECT_EQ(ThemeObjectOf(f.At<TrackBar>(s, "tb")), "bar");
         EXPECT_EQ(f.At<ProgressBar>(s, "pb")->toolTip(), "p");
         EXPECT_EQ(ThemeObjectOf(f.At<Splitter>(s, "sp")), "bar");
         auto* pic = f.At<PictureBox>(s, "pi");
         EXPECT_EQ(ThemeObjectOf(pic), "logo");
         // QRect::bottomRight lies one pixel inside the true edge, at x + width - 1, so one is
         // added on each axis before comparing with the client size. The zeros at right and bottom
         // of the anchor put the picture in that corner.
         EXPECT_EQ(pic->geometry().bottomRight() + QPoint(1, 1),
                   QPoint(ClientSize(pic->parentWidget()).width(), ClientSize(pic->parentWidget()).height()));
       }},
  });
}

TEST_F(ControlKeysTest, ListsFilledFromResources) {
  Run({{"combo box", "[c]\ntype=combo_box\nload=combo.txt\nread_only=1\ncount_line=5\naction=show*insert\n",
        [](ControlKeysTest& f, ScreenInterpreter& s) {
          auto* c = f.At<ComboBox>(s, "c");
          // The file has three lines, but the one with an empty caption is left out. Its value
          // goes with it, so Values stays in step with the items: index 1 is the second caption
          // and "2".
          ASSERT_EQ(c->count(), 2);
          EXPECT_EQ(c->itemText(1), W("Два"));
          EXPECT_EQ(c->Values, (Strings{"1", "2"}));
          // Loading selects the first item; a list that could not be loaded leaves the index at
          // -1.
          EXPECT_EQ(c->currentIndex(), 0);
          EXPECT_TRUE(c->ReadOnly());
          EXPECT_EQ(c->maxVisibleItems(), 5);
          EXPECT_EQ(c->ActionTemplate, "show*insert");
        }},
       {"list box", "[c]\ntype=list_box\nload=list.txt\nmultiselect=1\naction=open*insert\nskin=card\n",
        [](ControlKeysTest& f, ScreenInterpreter& s) {
          auto* l = f.At<ListBox>(s, "c");
          ASSERT_EQ(l->count(), 2);
          EXPECT_EQ(l->item(0)->text(), W("Первая"));
          EXPECT_EQ(l->ValueAt(0), "p1.htm");
          // A line without a separator is kept, with an empty value.
          EXPECT_EQ(l->ValueAt(1), "");
          EXPECT_TRUE(l->MultiSelect());
          EXPECT_EQ(l->ActionTemplate, "open*insert");
          EXPECT_EQ(ThemeObjectOf(l), "card");
        }},
       {"a missing list", "[c]\ntype=combo_box\nload=nowhere.txt\n[l]\ntype=list_box\nload=nowhere.txt\n",
        [](ControlKeysTest& f, ScreenInterpreter& s) {
          // A missing file leaves the list empty and does not stop the build: the list box after
          // it is still made.
          EXPECT_EQ(f.At<ComboBox>(s, "c")->count(), 0);
          EXPECT_EQ(f.At<ComboBox>(s, "c")->currentIndex(), -1);
          EXPECT_EQ(f.At<ListBox>(s, "l")->count(), 0);
        }}},
      {{"combo.txt", "Один;1\n;пусто\nДва;2\n"}, {"list.txt", "Первая#;#p1.htm\nВторая\n"}});
}

TEST_F(ControlKeysTest, KeysNamingOtherObjectsFindOnlyThoseMadeBefore) {
  const std::string notFound = Ansi("GetComponent. Не найден контрол: ");
  Run({
      {"menu", "[m]\ntype=test_menu\n[c]\ntype=sp_button\nmenu=M\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         auto* c = f.At<ToolButton>(s, "c");
         EXPECT_TRUE(c->HasDropDown());
         // The key says M and the object is m: names in these keys are matched in any case.
         EXPECT_EQ(c->menu(), s.Lookups().Get<PopupMenu>("m"));
         EXPECT_NE(c->menu(), nullptr);
       }},
      {"trees", "[t]\ntype=test_tree\n[n]\ntype=sp_button\nbut_next_tree=t\n[p]\ntype=sp_button\nbut_prev_tree=T\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         auto* t = f.At<ContentsTree>(s, "t");
         // The key stands on the button, but the link is kept by the tree, which therefore has to
         // exist when the button's keys are read. The title label and the page view below work the
         // same way.
         EXPECT_EQ(t->NextButton(), f.Control(s, "n"));
         EXPECT_EQ(t->PrevButton(), f.Control(s, "p"));
       }},
      {"page view title", "[h]\ntype=test_html\n[c]\ntype=label\nhtml_title=h\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         EXPECT_EQ(f.At<PageView>(s, "h")->TitleLabel, f.Control(s, "c"));
       }},
      {"edit box made before", "[a]\ntype=edit_box\nonly_number=1\n[b]\ntype=edit_box\nmin_link=a\n",
       [](ControlKeysTest& f, ScreenInterpreter& s) {
         EXPECT_EQ(f.At<LineEdit>(s, "b")->MinLink(), f.Control(s, "a"));
       }},
  });
  EXPECT_TRUE(Errors().empty());

  // Names that are missing, of another type or made later are reported; building goes on
  // and the reference stays empty.
  Prompts.Log.clear();
  // menu=b fails because b is made later and is a button, not a menu; "later" is a real object,
  // but it does not exist yet when the two keys naming it are read.
  auto s = Build(
      "[c]\ntype=sp_button\nmenu=b\nbut_next_tree=later\n[b]\ntype=button\n[l]\ntype=label\nhtml_title=nohtml\n"
      "[e]\ntype=edit_box\nonly_number=1\nmin_link=later\n[later]\ntype=edit_box\nonly_number=1\n[x]\ntype=button\n");
  // The button counts as having a drop-down from the menu key alone, even when no menu was found,
  // so menu() may be null here.
  EXPECT_TRUE(Get<ToolButton>(*s, "c")->HasDropDown());
  EXPECT_EQ(Get<ToolButton>(*s, "c")->menu(), nullptr);
  EXPECT_EQ(Get<LineEdit>(*s, "e")->MinLink(), nullptr);
  // x is the last object, so finding it shows that the bad names did not cut the build short.
  EXPECT_NE(Control(*s, "x"), nullptr);
  const std::string file = "screen" + std::to_string(Files) + ".txt|";
  // One message for each failed key, in the order the keys are read, so "later" appears twice.
  EXPECT_EQ(Errors(), (Strings{file + notFound + "b", file + notFound + "later", file + notFound + "nohtml",
                               file + notFound + "later"}));
}

TEST_F(ControlKeysTest, ASkinFileThemesOnlyTheFirstControlNamingIt) {
  // A skin value is object*file. b2 names the same file in capitals and leaves the object empty,
  // so files are matched in any case too.
  auto s = Build(
      "[b1]\ntype=button\nskin=accent*btn.qss\n[b2]\ntype=button\nskin=*BTN.qss\n"
      "[c]\ntype=combo_box\nskin=card*missing.qss\n",
      {{"btn.qss", "QPushButton { color: red; }"}});
  auto* b1 = Get<Button>(*s, "b1");
  auto* b2 = Get<Button>(*s, "b2");
  EXPECT_EQ(ThemeObjectOf(b1), "accent");
  EXPECT_TRUE(b1->styleSheet().contains("color: red"));
  // The second keeps the screen's theme and its own default object.
  EXPECT_EQ(ThemeObjectOf(b2), "default");
  EXPECT_TRUE(b2->styleSheet().isEmpty());
  // The object name is applied even though its file is missing; the missing file gives the one
  // message checked below.
  EXPECT_EQ(ThemeObjectOf(Get<ComboBox>(*s, "c")), "card");
  ASSERT_EQ(MessagesShown().size(), 1u);
  // rfind with position 0 tests for a beginning only, so the rest of the message may vary.
  EXPECT_EQ(MessagesShown()[0].rfind(Ansi("Не найден файл "), 0), 0u);
}

TEST_F(ControlKeysTest, AnIntegerKeyThatIsNoNumberStopsTheBuild) {
  // This screen is loaded by hand rather than through Build, so that s is still there to look into
  // after the exception.
  Archive({{"s.txt", "[f]\ntype=form\n[a]\ntype=button\n[c]\ntype=combo_box\ncount_line=many\n[z]\ntype=button\n"}});
  auto s = Screen("s.txt", NewWindow());
  // Unlike a bad boolean, which falls back to its default, a bad integer is thrown out of
  // LoadStructure to the caller.
  EXPECT_THROW(s->LoadStructure(), ConversionError);
  // What was built before the bad key stays, and nothing after it is made: a exists, z does not.
  EXPECT_NE(Control(*s, "a"), nullptr);
  EXPECT_EQ(Control(*s, "z"), nullptr);
}

}  // namespace
}  // namespace remont
