// The key that closes a message box never reaches the control below it: its press goes
// to the box, and its release, which arrives after the box closed, is not the control's.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <functional>

#include "controls/ListBox.h"
#include "interpreter/PageFixture.h"

namespace remont {
namespace {

// Counts the key events of one key that reach a control while a box is up or after it.
class KeySpy : public QObject {
 public:
  KeySpy(QWidget& control, int key) : Key(key) { control.installEventFilter(this); }
  bool Counting = false;
  int Seen = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (Counting && keyEvent && static_cast<QKeyEvent*>(event)->key() == Key) ++Seen;
    return false;
  }

 private:
  int Key;
};

class ModalKeysTest : public test::PageFixture {
 protected:
  static constexpr int kMaxBoxes = 5;

  ModalKeysTest() {
    S = OpenScreen(test::ViewingScreen(
        "[lb]\ntype=list_box\naction=html_load*html_see*insert\nleft=210\ntop=210\nwidth=300\nheight=80\n"));
    Tree().FillFromLines({"Page one;p1.htm", "Gone;gone.htm"});
    Get<ListBox>("lb")->FillFromLines({"Gone#;#gone.htm"});
  }

  template <class T>
  T* Get(const char* name) {
    return qobject_cast<T*>(Control(*S, name));
  }

  // Each box stands for one the user closes with key: the press goes to the box, the
  // release is posted, as it comes after the box has closed, to the control that has
  // the focus below. A box that keeps coming back stops after a few.
  void CloseBoxesWith(int key, QWidget& below, KeySpy& spy) {
    Prompts.WhileShown = [this, key, &below, &spy] {
      spy.Counting = true;
      if (Prompts.Log.size() > kMaxBoxes) return;
      QWidget box;
      QTest::keyPress(&box, Qt::Key(key));
      QCoreApplication::postEvent(&below, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    };
  }

  static void Settle() {
    for (int round = 0; round < 2 * kMaxBoxes; ++round) QCoreApplication::processEvents();
  }

  std::unique_ptr<ScreenInterpreter> S;
};

TEST_F(ModalKeysTest, TheClosingKeyReachesNeitherTheTreeTheListNorThePageView) {
  struct Case {
    const char* Name;
    std::function<QWidget&()> Control;
    // Opens the box the way the user does with this control.
    std::function<void(QWidget&)> Open;
  };
  const Case cases[] = {
      {"tree, moved onto a node whose page is missing", [this]() -> QWidget& { return Tree(); },
       [this](QWidget& tree) {
         Tree().SelectNode(Tree().FindByPage("p1.htm"));
         QTest::keyClick(&tree, Qt::Key_Down);
       }},
      {"list box, double click on a line whose page is missing", [this]() -> QWidget& { return *Get<ListBox>("lb"); },
       [this](QWidget&) {
         ListBox& list = *Get<ListBox>("lb");
         const QPoint line = list.visualItemRect(list.item(0)).center();
         QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, line);
         QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, line);
       }},
      {"page view, a link to a missing page taken with the keyboard", [this]() -> QWidget& { return View(); },
       [this](QWidget& view) {
         View().LoadHtmlText("<p><a href=\"gone.htm\">gone</a></p>");
         QTest::keyClick(&view, Qt::Key_Tab);
         QTest::keyClick(&view, Qt::Key_Return);
       }},
  };
  for (const Case& c : cases) {
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
      SCOPED_TRACE(std::string(c.Name) + (key == Qt::Key_Return ? ", Enter" : ", Esc"));
      Prompts.Log.clear();
      QWidget& control = c.Control();
      control.setFocus();
      KeySpy spy(control, key);
      CloseBoxesWith(key, control, spy);
      c.Open(control);
      Settle();
      Prompts.WhileShown = nullptr;
      ASSERT_FALSE(Prompts.Log.empty());
      EXPECT_EQ(Prompts.Log.size(), 1u) << Prompts.Log.back().Text;
      EXPECT_EQ(spy.Seen, 0);
    }
  }
}

}  // namespace
}  // namespace remont
