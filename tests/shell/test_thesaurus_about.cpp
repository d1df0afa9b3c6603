// The thesaurus and about windows, opened from the screens' commands and used from inside
// their modal loops as a person would: a word typed, the find button pressed, Esc.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "common/TypeText.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/LineEdit.h"
#include "interpreter/ScreenFixture.h"
#include "shell/AboutWindow.h"
#include "shell/MainWindow.h"
#include "shell/ThesaurusWindow.h"
#include "views/PageView.h"

namespace remont::test {
namespace {

// Forty terms, each followed by three lines that explain it.
std::string LongGlossary() {
  std::string page = "<html><body>";
  for (int i = 1; i <= 40; ++i)
    page += "<p><b>Термин" + std::to_string(i) + "</b></p><p>Пояснение, строка 1<br>строка 2<br>конец" +
            std::to_string(i) + "</p>";
  return page + "</body></html>";
}

class ModalWindows : public ScreenFixture {
 protected:
  void SetUp() override {
    Archive(Files());
    Main = std::make_unique<MainWindow>(Context, Pack);
    Main->BuildScreens();
  }

  static std::vector<std::pair<std::string, std::string>> Files() {
    return {{"struct_main.txt", "[frmMain]\ntype=form\n"},
            {"struct_show.txt", "[frmShow]\ntype=form\n"},
            {"struct_tesaurus.txt",
             "[frmTesaurus]\ntype=form\ncaption=Тезаурус\nesc_close=1\n"
             "[edit_find]\ntype=edit_box\naction=find_tez\nleft=10\ntop=10\nwidth=200\nheight=24\n"
             "[butFind]\ntype=button\ncaption=Найти\naction=find_tez\nleft=220\ntop=10\nwidth=80\nheight=24\n"
             "[label_status]\ntype=label\nleft=310\ntop=10\nwidth=200\nheight=20\n"
             "[html_see]\ntype=html\nleft=0\ntop=40\nwidth=600\nheight=300\nload=g.htm\n"},
            {"struct_about.txt",
             "[frmAbout]\ntype=form\ncaption=О руководстве\nesc_close=1\n"
             "[lblName]\ntype=label\ncaption=Светлобор-2415\n[butOk]\ntype=button\naction=form_close\n"},
            {"g.htm",
             "<html><body><p>ВМТ: верхняя мёртвая точка.</p><p>НМТ, или нижняя мёртвая "
             "точка, ниже ВМТ.</p></body></html>"},
            {"long.htm", LongGlossary()}};
  }

  // Runs command on a screen and, inside the modal loop it opens, work on the window; then
  // the window is closed with Esc, as the user would. False when no modal window came.
  template <class Window>
  bool WithModal(ScreenInterpreter& screen, const char* command, const std::function<void(Window&)>& work) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
      if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 2000)) return;
      auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
      if (!window) return;
      opened = true;
      work(*window);
      QTest::keyClick(window, Qt::Key_Escape);
      if (window->isVisible()) window->close();
    });
    screen.ExecuteActionText(command);
    return opened;
  }

  std::unique_ptr<MainWindow> Main;
};

std::string Status(ThesaurusWindow& w) { return w.findChild<Label*>("label_status")->text().toStdString(); }

// A term found far down the page shows with its explanation below it, not on the last
// line of the view.
TEST_F(ModalWindows, TheThesaurusShowsAFoundTermWithItsExplanation) {
  std::vector<std::string> hidden;
  const bool opened = WithModal<ThesaurusWindow>(*Main->ShowScreen, "go_tesaurus", [&](ThesaurusWindow& w) {
    auto* edit = w.findChild<LineEdit*>("edit_find");
    auto* html = w.findChild<PageView*>("html_see");
    html->LoadPage("long.htm");
    for (const char* term : {"Термин25", "Термин38", "Термин40", "Термин3"}) {
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
      TypeText(edit, term);
      QTest::keyClick(edit, Qt::Key_Return);
      const QTextCursor end =
          html->document()->find(QString(term).replace(QStringLiteral("Термин"), QStringLiteral("конец")));
      const QRect last = html->cursorRect(end);
      if (!html->textCursor().hasSelection() || last.bottom() > html->viewport()->height() ||
          html->cursorRect().top() < 0)
        hidden.push_back(term);
    }
  });
  ASSERT_TRUE(opened);
  EXPECT_EQ(hidden, std::vector<std::string>{});
}

TEST_F(ModalWindows, TheThesaurusFindsTheNextOccurrenceWrapsAroundAndSaysWhatIsMissing) {
  std::vector<int> starts;
  std::vector<std::string> statuses;
  bool focusedFirst = false;
  bool focusedAfter = true;
  const bool opened = WithModal<ThesaurusWindow>(*Main->ShowScreen, "go_tesaurus", [&](ThesaurusWindow& w) {
    auto* edit = w.findChild<LineEdit*>("edit_find");
    auto* button = w.findChild<Button*>("butFind");
    auto* html = w.findChild<PageView*>("html_see");
    focusedFirst = w.focusWidget() == edit;
    auto find = [&](const QString& word, bool withEnter) {
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
      TypeText(edit, word);
      if (withEnter)
        QTest::keyClick(edit, Qt::Key_Return);
      else
        QTest::mouseClick(button, Qt::LeftButton);
      starts.push_back(html->textCursor().selectionStart());
      statuses.push_back(Status(w));
      focusedAfter = focusedAfter && w.focusWidget() == edit;
    };
    for (int i = 0; i < 3; ++i) find("вмт", i == 1);
    find("тосол", false);  // not there: the selection stays on the first ВМТ
    find("", false);
  });
  ASSERT_TRUE(opened);
  EXPECT_TRUE(focusedFirst);
  EXPECT_TRUE(focusedAfter);
  EXPECT_EQ(starts, (std::vector<int>{0, 64, 0, 0, 0}));
  EXPECT_EQ(statuses, (std::vector<std::string>{"", "", "", "Текст не найден", "Введите текст"}));
  EXPECT_TRUE(Prompts.Log.empty());
}

// Nothing survives an opening: its interpreter goes with the window.
TEST_F(ModalWindows, EachOpeningOfTheThesaurusIsBuiltAnewAndLeavesNothingBehind) {
  std::vector<QPointer<ScreenInterpreter>> screens;
  std::vector<std::string> words;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(WithModal<ThesaurusWindow>(*Main->ShowScreen, "GO_TESAURUS", [&](ThesaurusWindow& w) {
      screens.emplace_back(w.ThesaurusScreen.get());
      auto* edit = w.findChild<LineEdit*>("edit_find");
      words.push_back(edit->text().toStdString());
      TypeText(edit, "нмт");
    }));
    EXPECT_FALSE(Main->ThesaurusForm);
    EXPECT_FALSE(screens.back());
  }
  EXPECT_EQ(words, (std::vector<std::string>{"", ""}));
}

TEST_F(ModalWindows, TheAboutWindowIsTheSameFromEitherScreenAndGoesWhenClosed) {
  std::vector<std::string> shown;
  std::vector<QPointer<ScreenInterpreter>> screens;
  auto look = [&](AboutWindow& w) {
    shown.push_back(w.windowTitle().toStdString() + "|" + w.findChild<QLabel*>("lblName")->text().toStdString());
    screens.emplace_back(w.AboutScreen.get());
  };
  ASSERT_TRUE(WithModal<AboutWindow>(*Main->MainScreen, "About", look));
  ASSERT_TRUE(WithModal<AboutWindow>(*Main->ShowScreen, "ABOUT", look));
  EXPECT_EQ(shown, (std::vector<std::string>(2, "О руководстве|Светлобор-2415")));
  for (const QPointer<ScreenInterpreter>& screen : screens) EXPECT_FALSE(screen);
  EXPECT_FALSE(Main->AboutForm);
  EXPECT_TRUE(Prompts.Log.empty());
}

// A modal window opened over the main window leaves the main window's controls as they
// were: none becomes a native window of its own, which would take the pointer from the
// controls beside it.
TEST_F(ModalWindows, OpeningAWindowOverTheMainWindowMakesNoneOfItsControlsNative) {
  auto natives = [this] {
    int count = 0;
    for (QWidget* child : Main->findChildren<QWidget*>())
      if (!child->isWindow() && child->testAttribute(Qt::WA_NativeWindow)) ++count;
    return count;
  };
  ASSERT_TRUE(WithModal<AboutWindow>(*Main->ShowScreen, "about", [](AboutWindow&) {}));
  ASSERT_TRUE(WithModal<ThesaurusWindow>(*Main->ShowScreen, "go_tesaurus", [](ThesaurusWindow&) {}));
  EXPECT_EQ(natives(), 0);
}

// The building stops at a key that cannot be read; the box says so and the window, which
// would hold only what came before that key, is never shown.
TEST_F(ModalWindows, AWindowWhoseStructureFileFailsIsNotShown) {
  struct Case {
    const char* File;
    const char* Command;
    const char* Text;
    const char* Bad;
  };
  const Case cases[] = {
      {"struct_about.txt", "about",
       "[frmAbout]\ntype=form\n[lblName]\ntype=label\ncaption=Светлобор\n[lblBad]\ntype=label\nwidth=abc\n", "abc"},
      {"struct_tesaurus.txt", "go_tesaurus",
       "[frmTesaurus]\ntype=form\n[edit_find]\ntype=edit_box\nleft=x1\n[html_see]\ntype=html\n", "x1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    auto files = Files();
    for (auto& [name, text] : files)
      if (name == c.File) text = c.Text;
    Archive(files);
    Prompts.Log.clear();
    bool shown = false;
    // Only a window that is shown runs a modal loop for this to close.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) shown = true, modal->close();
    });
    guard.start(10);
    Main->ShowScreen->ExecuteActionText(c.Command);
    QTest::qWait(50);
    EXPECT_FALSE(shown);
    ASSERT_EQ(Prompts.Log.size(), 1u);
    EXPECT_NE(Prompts.Log[0].Text.find(c.Bad), std::string::npos) << Prompts.Log[0].Text;
    EXPECT_FALSE(Main->AboutForm);
    EXPECT_FALSE(Main->ThesaurusForm);
  }
}

}  // namespace
}  // namespace remont::test
