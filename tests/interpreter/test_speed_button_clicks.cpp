// Speed buttons take the first click that comes after the user worked elsewhere on the
// screen: in the page's text, in the tree, in a menu.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "controls/ToolButton.h"
#include "interpreter/PageFixture.h"

namespace remont {
namespace {

class SpeedButtonClicks : public test::PageFixture {
 protected:
  SpeedButtonClicks() {
    // The window moves by its body, the page too ("move"): a press there starts a move.
    std::string screen = test::ViewingScreen(
        "move=1\n"
        "[m]\ntype=pop_menu\ncaption=Одна;Другая\naction=test*menu1;test*menu2\n"
        "[plain]\ntype=sp_button\naction=test*plain\nleft=520\ntop=10\nwidth=40\nheight=24\n"
        "[fav]\ntype=sp_button\naction=test*fav\nmenu=m\nleft=520\ntop=50\nwidth=60\nheight=24\n");
    screen.replace(screen.find("type=form\n"), 10, "type=form\nmoving=1\n");
    S = OpenScreen(screen);
    Tree().FillFromLines({"Page one;p1.htm", "Gone;gone.htm"});
    Run("html_load*html_see*p1.htm");
    Prompts.Log.clear();
  }

  ToolButton& Button(const char* name) { return *S->Lookups().Get<ToolButton>(name); }

  // The arrow of a button with a drop-down menu: its right edge.
  static QPoint Arrow(ToolButton& b) { return QPoint(b.width() - 4, b.height() / 2); }

  // Opens the drop-down menu as the user does and chooses its first item.
  void ChooseFromMenu() {
    QTimer::singleShot(50, [] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
      }
    });
    QTest::mouseClick(&Button("fav"), Qt::LeftButton, {}, Arrow(Button("fav")));
    QTest::qWait(100);
  }

  // What a click on the arrow opened, closed again with Esc; false when nothing opened.
  static bool MenuOpens(ToolButton& b) {
    bool opened = false;
    QTimer::singleShot(50, [&] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        opened = true;
        QTest::keyClick(popup, Qt::Key_Escape);
      }
    });
    QTest::mouseClick(&b, Qt::LeftButton, {}, Arrow(b));
    QTest::qWait(100);
    return opened;
  }

  std::unique_ptr<ScreenInterpreter> S;
};

TEST_F(SpeedButtonClicks, EverySpeedButtonTakesTheFirstClickAfterWorkElsewhere) {
  struct Before {
    const char* Name;
    std::function<void()> Work;
  };
  const Before befores[] = {
      {"a click in the page's text",
       [this] { QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, QPoint(20, 12)); }},
      {"a click on a tree node", [this] { ClickNode("p1.htm"); }},
      {"a node whose page is missing, reached with the arrow keys, its box closed with Enter",
       [this] {
         Tree().setFocus();
         Tree().SelectNode(Tree().FindByPage("p1.htm"));
         QTest::keyClick(&Tree(), Qt::Key_Down);
         QTest::keyClick(&Tree(), Qt::Key_Return);
       }},
      {"an item chosen from a drop-down menu", [this] { ChooseFromMenu(); }},
  };
  for (const Before& before : befores) {
    SCOPED_TRACE(before.Name);
    for (const char* name : {"plain", "fav"}) {
      SCOPED_TRACE(name);
      before.Work();
      QTest::qWait(20);
      Prompts.Log.clear();
      QTest::mouseClick(&Button(name), Qt::LeftButton, {}, QPoint(8, Button(name).height() / 2));
      EXPECT_EQ(Messages(), std::vector<std::string>{std::string(name) + "*"});
    }
    before.Work();
    QTest::qWait(20);
    EXPECT_TRUE(MenuOpens(Button("fav")));
  }
}

}  // namespace
}  // namespace remont
