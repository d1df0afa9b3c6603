/*
 * Runs action texts through a real screen and checks what each command leaves behind: messages,
 * actions handed to the owner, exit codes, files given to the shell and the state of controls.
 * Commands are parted by "//" and their arguments by "*". Most tests open a screen, run a text and
 * compare the recorded lists. The command "test" shows its two arguments as a message, which makes
 * the order of execution visible, and shows whether the commands after a close or a failure still
 * ran.
 */
#include <QMenu>

#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "controls/Panel.h"
#include "controls/PopupMenu.h"
#include "controls/ToolButton.h"
#include "controls/WindowFrame.h"
#include "interpreter/ActionFixture.h"
#include "support/Errors.h"
#include "support/FileSystem.h"
#include "support/Paths.h"

namespace remont {
namespace {

using test::Ansi;
using Strings = std::vector<std::string>;

class ActionDispatcherTest : public test::ActionFixture {
 protected:
  void Press(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The key goes straight to the window's handler, so the test needs neither focus nor a key
    // event.
    Window.FormKeyDown(&Window, VirtualKey(qtKey), mods);
  }
};

TEST_F(ActionDispatcherTest, RunsCommandsInOrderAndHandsOverTheRestAtTheFirstUnknownOne) {
  struct Case {
    const char* Name;
    const char* Action;
    bool Owner;
    Strings Messages;
    Strings Handed;
  };
  // A message is both arguments joined by "*", hence "c*" when the second is empty. Command names
  // ignore case, but arguments keep theirs. At "other" the whole rest is handed over, so "test*2"
  // is not run here; the rest is also tidied, "a*b**c*" becoming "a*b*c".
  const Case cases[] = {
      {"in order", "test*a*b//test*c", true, {"a*b", "c*"}, {}},
      {"capitals", "TEST*A*b//Nil//NIL*x", true, {"A*b"}, {}},
      {"hand-over of the rest", "test*1//other*x*y//test*2", true, {"1*"}, {"other*x*y//test*2"}},
      {"empty arguments dropped", "test*0//a*b**c*//test*z", true, {"0*"}, {"a*b*c//test*z"}},
      {"last command handed alone", "test*1//other*x", true, {"1*"}, {"other*x"}},
      {"no owner: unknown commands skipped", "test*1//unknown*x//test*2", false, {"1*", "2*"}, {}},
  };
  auto s = Open({{"s.txt", "[f]\ntype=form\n"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompts.Log.clear();
    Handed.clear();
    // The handler is not set again, so the case without an owner has to be the last.
    if (!c.Owner) s->SetOwnerHandler(nullptr);
    // Three different numbers show a height and position that are lost or swapped on the way to
    // the owner.
    s->ExecuteAction(ParsedAction{c.Action, 7, 8, 9});
    EXPECT_EQ(Messages(), c.Messages);
    EXPECT_EQ(HandedActions(), c.Handed);
    for (const ParsedAction& a : Handed) EXPECT_EQ((std::vector<int>{a.Height, a.X, a.Y}), (std::vector<int>{7, 8, 9}));
  }
}

// The owner reads the arguments of what it is handed; the dispatcher asks only for its own.
TEST_F(ActionDispatcherTest, FileArgumentsAreAskedInOrderAndOnlyForCommandsRunHere) {
  auto s = Open({{"s.txt", "[f]\ntype=form\n"}});
  // There are answers for two questions only; the third file argument belongs to the owner's
  // command.
  Prompts.FileAnswers = {"a.txt", "b.htm"};
  s->ExecuteActionText("test*open_file(.txt)*open_file(.HTM)//other*open_file(.doc)");
  Strings asked;
  for (const auto& shown : Prompts.Log)
    if (shown.Kind == "open") asked.push_back(shown.Text);
  // The filter is made from the extension in lower case, so ".HTM" asks for "*.htm".
  EXPECT_EQ(asked, (Strings{"*.txt", "*.htm"}));
  EXPECT_EQ(Messages(), (Strings{"a.txt*b.htm"}));
  EXPECT_EQ(HandedActions(), (Strings{"other*open_file(.doc)"}));
}

TEST_F(ActionDispatcherTest, AResultThatIsNoNumberStopsTheActionAndIsShownAtTheEventBoundary) {
  auto s = Open({{"s.txt", "[f]\ntype=form\n"}});
  Window.show();
  // The first message is already out when the bad number is met: commands are run one by one, not
  // checked beforehand. The error passes through ExecuteActionText and "test*2" is never reached.
  EXPECT_THROW(s->ExecuteActionText("test*1//form_close*x1//test*2"), ConversionError);
  EXPECT_EQ(Messages(), (Strings{"1*"}));
  EXPECT_TRUE(Window.isVisible());
  Prompts.Log.clear();
  // The same kind of error does not leave RunAction: it ends as a shown error, and the window
  // stays open.
  Window.RunAction(ParsedAction{"form_close*1.5//test*2", 0, 0, 0});
  EXPECT_TRUE(Messages().empty());
  // Stops here when the count is wrong, because the next line reads the first entry.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("'1.5' is not a valid integer value"), std::string::npos);
  EXPECT_TRUE(Window.isVisible());
  EXPECT_TRUE(ExitCodes.empty());
}

TEST_F(ActionDispatcherTest, FormCloseWithoutAResultClosesTheWindowAndEndsTheProgram) {
  auto s = Open({{"s.txt", "[f]\ntype=form\n"}});
  Window.show();
  // Nothing after a close without a result may run, neither here nor at the owner.
  s->ExecuteActionText("form_close//test*after");
  EXPECT_FALSE(Window.isVisible());
  EXPECT_EQ(ExitCodes, (std::vector<int>{0}));
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Handed.empty());
}

TEST_F(ActionDispatcherTest, FormShowRunsAModalWindowOfItsOwnAndReturnsWhenItCloses) {
  auto s = Open({{"main.txt", "[f]\ntype=form\n"},
                 {"child.txt",
                  "[c]\ntype=form\ncaption=Child\n[keys]\ntype=hot_key\n"
                  "k1=F2*test*in//form_close*1//test*closing\n"}});
  bool wasModal = false;
  QWidget* owner = nullptr;
  // This has to be set up before form_show, which does not return until the modal window is
  // closed.
  WhenModal([&](ModalScreenWindow& form) {
    wasModal = form.isModal();
    owner = form.parentWidget();
    form.FormKeyDown(&form, VirtualKey(Qt::Key_F2), Qt::NoModifier);
  });
  s->ExecuteActionText("form_show*child.txt//test*back");
  EXPECT_TRUE(wasModal);
  EXPECT_EQ(owner, &Window);
  // form_close*1 does not stop the child's own action, so "closing" comes before the call returns
  // and "back" after it.
  EXPECT_EQ(Messages(), (Strings{"in*", "closing*", "back*"}));
  EXPECT_EQ(OpenModalWindows(), 0);
  // A close with a result ends only the modal window, not the program.
  EXPECT_TRUE(ExitCodes.empty());
}

TEST_F(ActionDispatcherTest, FormCloseWithoutAResultInAModalWindowEndsTheProgramAndNothingAfterIt) {
  auto s = Open({{"main.txt", "[f]\ntype=form\n"},
                 {"child.txt", "[c]\ntype=form\n[keys]\ntype=hot_key\nk1=F2*form_close//test*in\n"}});
  WhenModal([](ModalScreenWindow& form) { form.FormKeyDown(&form, VirtualKey(Qt::Key_F2), Qt::NoModifier); });
  s->ExecuteActionText("form_show*child.txt//test*back");
  EXPECT_EQ(ExitCodes, (std::vector<int>{0}));
  // Neither the rest of the child's action nor that of the caller's runs once the program is
  // ending.
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(OpenModalWindows(), 0);
}

// Nothing is shown for a file that gives no page; the loader's message says why.
TEST_F(ActionDispatcherTest, FormShowOfAFileWithoutAPageOpensNothing) {
  struct Case {
    const char* Name;
    const char* File;
    std::string Says;
  };
  const Case cases[] = {
      {"missing file", "nothing.txt", Ansi("Нету данных в nothing.txt. Это безусловно End...")},
      {"no form object", "noform.txt", "LoadStructure"},
  };
  auto s = Open({{"main.txt", "[f]\ntype=form\n"}, {"noform.txt", "[b]\ntype=none\n"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompts.Log.clear();
    bool shown = false;
    // This is only queued: it looks for a modal window when events are next handled and does
    // nothing if none is up.
    WhenModal([&](ModalScreenWindow&) { shown = true; });
    s->ExecuteActionText(std::string("form_show*") + c.File + "//test*next");
    // Runs the queued work now, while the local flag it refers to still exists.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    bool said = false;
    // The text is looked for in messages of every kind, since only the wording matters here.
    for (const auto& m : Prompts.Log) said = said || m.Text.find(c.Says) != std::string::npos;
    EXPECT_TRUE(said);
    EXPECT_EQ(Messages().back(), "next*");
    EXPECT_EQ(OpenModalWindows(), 0);
  }
}

TEST_F(ActionDispatcherTest, MinimizeAndMaximizeGoThroughTheSkinForm) {
  auto s = Open({{"s.txt", "[f]\ntype=form\n"}});
  Window.show();
  WindowFrame& frame = *Window.Skin();
  int maximizing = 0;
  // The handler is called on the way back to normal as well, so two runs of form_maxi count two.
  frame.OnMaximize = [&] { ++maximizing; };
  s->ExecuteActionText("form_maxi");
  EXPECT_EQ(frame.WindowState(), FrameWindowState::Maximized);
  s->ExecuteActionText("form_maxi");
  EXPECT_EQ(frame.WindowState(), FrameWindowState::Normal);
  EXPECT_EQ(maximizing, 2);
  s->ExecuteActionText("form_mini");
  EXPECT_EQ(frame.WindowState(), FrameWindowState::Minimized);
}

// F5 reaches the menu through the button; F6 names the speed button, F7 names no control and F8
// names one that does not exist.
const char* const kMenuScreen =
    "[f]\ntype=form\nwidth=400\nheight=300\n"
    "[pop1]\ntype=pop_menu\ncaption=One;Two\naction=test*one;test*two\n"
    "[btn]\ntype=button\nleft=30\ntop=40\nwidth=80\nheight=25\naction=menu_show*pop1\n"
    "[sp1]\ntype=sp_button\nleft=150\ntop=90\nwidth=40\nheight=33\n"
    "[keys]\ntype=hot_key\nk1=F5*click_but*btn\nk2=F6*menu_show*pop1*sp1\nk3=F7*menu_show*pop1\n"
    "k4=F8*menu_show*pop1*nowhere\n";

TEST_F(ActionDispatcherTest, MenuShowPopsUpUnderTheButtonItCameFromOrTheOneNamedOrAtTheCorner) {
  auto s = Open({{"s.txt", kMenuScreen}});
  // Away from the corner of the screen, a place under a button cannot be taken for the fallback at
  // 0,0.
  Window.move(100, 50);
  Window.show();
  auto* menu = s->Lookups().Get<PopupMenu>("pop1");
  auto* btn = s->Lookups().Get<Button>("btn");
  auto* sp1 = s->Lookups().Get<ToolButton>("sp1");
  ASSERT_TRUE(menu && btn && sp1);
  // Screen positions are taken after the window has been moved and shown, as they depend on where
  // it stands.
  const QPoint underButton = btn->mapToGlobal(QPoint(0, btn->height()));
  const QPoint underSpeedButton = sp1->mapToGlobal(QPoint(0, sp1->height()));
  struct Case {
    const char* Name;
    std::function<void()> Run;
    QPoint At;
  };
  const Case cases[] = {
      {"the button's own click", [&] { btn->click(); }, underButton},
      {"click_but from a shortcut", [&] { Press(Qt::Key_F5); }, underButton},
      {"a2 names a speed button", [&] { Press(Qt::Key_F6); }, underSpeedButton},
      {"no position", [&] { Press(Qt::Key_F7); }, QPoint(0, 0)},
      {"a2 names nothing", [&] { Press(Qt::Key_F8); }, QPoint(0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Run();
    EXPECT_TRUE(menu->isVisible());
    // The platform keeps a popup a pixel or two inside the screen's edge.
    EXPECT_TRUE(QRect(c.At, QSize(3, 3)).contains(menu->pos())) << menu->pos().x() << "," << menu->pos().y();
    // Hidden again, so that in the next case a visible menu proves a new popup.
    menu->hide();
  }
  // Only the unknown name is reported, once and as a plain message; the menu still opens at the
  // corner.
  EXPECT_EQ(Messages(), (Strings{Ansi("menu_show. Не найден контрол nowhere")}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ActionDispatcherTest, ControlCommandsReachTheNamedControls) {
  auto s = Open({{"s.txt",
                  "[f]\ntype=form\n[btn]\ntype=button\naction=test*clicked\n[sp1]\ntype=sp_button\n"
                  "action=test*sp\n[pan]\ntype=panel\nleft=5\ntop=6\n[cb]\ntype=combo_box\n"},
                 {"list.txt", "Alpha;a\r\nBeta;b\r\n"}});
  auto* sp1 = s->Lookups().Get<ToolButton>("sp1");
  auto* btn = s->Lookups().Get<Button>("btn");
  auto* pan = s->Lookups().Get<Panel>("pan");
  auto* cb = s->Lookups().Get<ComboBox>("cb");
  // The cases below use these pointers without further checks.
  ASSERT_TRUE(sp1 && btn && pan && cb);
  struct Case {
    const char* Action;
    std::function<bool()> Holds;
  };
  // The order matters, as each case starts from the state the last one left. spbutton_down sets
  // the button, down unless told 0, while sbutton_down flips it: the first call presses it and the
  // second lets it go. The window is never shown, so isHidden is asked; isVisible would be false
  // throughout.
  const Case cases[] = {
      {"spbutton_down*sp1", [&] { return sp1->Pressed && sp1->isChecked(); }},
      {"spbutton_down*sp1*0", [&] { return !sp1->Pressed && !sp1->isChecked(); }},
      {"sbutton_down*SP1", [&] { return sp1->Pressed; }},
      {"sbutton_down*sp1", [&] { return !sp1->Pressed; }},
      {"visible*btn*0", [&] { return btn->isHidden(); }},
      {"visible*btn", [&] { return !btn->isHidden(); }},
      {"enabled*pan*false", [&] { return !pan->isEnabled(); }},
      {"enabled*pan", [&] { return pan->isEnabled(); }},
      {"panel_show_or_hide*pan", [&] { return pan->isHidden(); }},
      {"panel_show_or_hide*pan", [&] { return !pan->isHidden() && pan->pos() == QPoint(5, 6); }},
      {"combo_load*cb*list.txt",
       [&] { return cb->count() == 2 && cb->currentIndex() == 0 && cb->SelectedValue() == "a"; }},
      {"help_id*topic7", [&] { return s->Settings().HelpId() == "topic7"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Action);
    s->ExecuteActionText(c.Action);
    EXPECT_TRUE(c.Holds());
  }
  // The clicks run the controls' own actions, each finished before the next command starts.
  s->ExecuteActionText("click_but*btn//click_spbut*sp1");
  EXPECT_EQ(Messages(), (Strings{"clicked*", "sp*"}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ActionDispatcherTest, AControlThatIsNotFoundIsReportedAndTheNextCommandRuns) {
  auto s = Open({{"s.txt", "[f]\ntype=form\n[sp1]\ntype=sp_button\n"}});
  // sp1 exists but is a speed button, and click_but wants a plain one, so it is reported just like
  // a name that is absent.
  s->ExecuteActionText("click_but*sp1//menu_show*nomenu//test*next");
  EXPECT_EQ(Errors(), (Strings{"s.txt|" + Ansi("GetComponent. Не найден контрол: sp1"),
                               "s.txt|" + Ansi("GetComponent. Не найден контрол: nomenu")}));
  EXPECT_EQ(Messages(), (Strings{"next*"}));
}

TEST_F(ActionDispatcherTest, RunAndHelpHandFilesToTheDesktop) {
  std::string help = Folder.Write("manual.chm", "help");
  auto s = Open({{"s.txt", "[f]\ntype=form\n"}});
  // The program's path is relative and gets made full, with "-a b" passed on as its arguments. No
  // such program is written by the test, yet run hands it over all the same.
  s->ExecuteActionText("run*tools\\fix.exe*-a b//run*" + help + "//help*" + help + "//help*nohelp.chm");
  EXPECT_EQ(Shell.Opened, (Strings{FullPath("tools\\fix.exe") + "|-a b|open", help + "||open", help + "||open"}));
  // The message shows the path in the form the platform uses on disk, brought back to the code
  // page for comparison.
  const std::string onDisk = Utf8ToAnsi(NativePath(FullPath("nohelp.chm"))).value();
  // help looks for its file first: a missing one gives this message, and Shell.Opened above has no
  // entry for it.
  EXPECT_EQ(Messages(), (Strings{Ansi("Не найден файл ") + "\r\n" + onDisk}));
}

}  // namespace
}  // namespace remont
