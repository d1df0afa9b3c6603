/*
 * Builds small screens from structure-file text and checks how a contents tree, a page view,
 * buttons, labels and a menu are linked and configured by their keys. Objects are made in file
 * order, so a key that names another object finds it only if that object stands earlier in the
 * text; a failed lookup is recorded as an error and the build goes on. The last test sends mouse
 * presses to page views and counts what reaches the window.
 */
#include <QApplication>
#include <QContextMenuEvent>

#include "interpreter/PageFixture.h"

namespace remont {
namespace {

using test::Ansi;
using Strings = std::vector<std::string>;

// A window that counts the presses that would move it.
class DragWatch : public SkinnedWindow {
 public:
  // The base version is not called, so a press is counted without starting a real move of the
  // window.
  void DragMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) override { ++Drags; }
  int Drags = 0;
};

class PageTypesTest : public test::PageFixture {};

TEST_F(PageTypesTest, LinksByNameFindTheObjectsMadeBeforeThem) {
  auto s = OpenScreen(
      "[f]\ntype=form\n[pop]\ntype=pop_menu\nglob_action=nil\n"
      "[prev]\ntype=sp_button\n[title]\ntype=label\n"
      // The view and the next button come later: the tree cannot name them.
      "[tree]\ntype=tree\nlink_html=html_see\nbut_prev=prev\nbut_next=next\nload=contents.txt\n"
      "action=html_load*html_see*insert\n"
      "[html_see]\ntype=html\nlink_tree=tree\nlabel_title=title\nmenu=pop\nlink_tree_ex=tree\nload=p1.htm\n"
      "[next]\ntype=sp_button\nbut_next_tree=tree\n"
      "[late_title]\ntype=label\nhtml_title=html_see\n");
  const std::string title = "show.txt|";
  // Errors come in file order: two from the tree's forward names, then one from the view.
  // but_prev=prev raises none because prev is made before the tree.
  EXPECT_EQ(Errors(), (Strings{title + Ansi("GetComponent. Не найден контрол: html_see"),
                               title + Ansi("GetComponent. Не найден контрол: next"),
                               // "tree" is a contents tree, not an extended one.
                               title + Ansi("GetComponent. Не найден контрол: tree")}));
  // The tree failed to find html_see, yet the view's own link_tree key ties the two, since the
  // tree exists by then.
  EXPECT_EQ(View().LinkedTree.data(), &Tree());
  EXPECT_EQ(View().LinkedTreeEx, nullptr);
  EXPECT_EQ(Tree().PrevButton(), s->Lookups().Get<ToolButton>("prev"));
  // The tree's but_next found nothing; the link comes from but_next_tree on the button, which is
  // made later.
  EXPECT_EQ(Tree().NextButton(), s->Lookups().Get<ToolButton>("next"));
  // The page was loaded while "title" was the title label; the later label took over.
  EXPECT_EQ(Title(), "Page one");
  EXPECT_EQ(View().TitleLabel.data(), s->Lookups().Get<Label>("late_title"));
  // The menu is the page's context menu.
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), View().viewport()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(View().viewport(), &menuEvent);
  EXPECT_TRUE(s->Lookups().Get<PopupMenu>("pop")->isVisible());
  s->Lookups().Get<PopupMenu>("pop")->hide();
}

TEST_F(PageTypesTest, TreeAndViewKeysSetWhatTheySay) {
  auto s = OpenScreen(
      "[f]\ntype=form\n"
      "[tree]\ntype=tree\naction=tree_go*tree*insert\nload=contents.txt\nopen_block=1\nbordur=0\n"
      "color_select=$0000FF\nmax_height=150\nmin_width=90\nskin=accent\n"
      "[html_see]\ntype=html\naction=img\nmove_cursor=1\nfont_name=DejaVu Serif\nfont_size=14\n"
      "min_width=120\nmin_height=80\n");
  EXPECT_EQ(Errors(), Strings{});
  EXPECT_EQ(Tree().ActionTemplate, "tree_go*tree*insert");
  EXPECT_EQ(Tree().Records().size(), 5u);
  EXPECT_TRUE(Tree().OpenBlock());
  EXPECT_TRUE(Tree().isExpanded(Tree().NodeAt(1)));
  EXPECT_EQ(Tree().frameShape(), QFrame::NoFrame);
  // After the dollar sign the bytes run blue, green, red, so $0000FF is pure red.
  EXPECT_EQ(Tree().SelectColor(), QColor(255, 0, 0));
  EXPECT_EQ(Tree().maximumHeight(), 150);
  EXPECT_EQ(Tree().minimumWidth(), 90);
  EXPECT_EQ(Tree().property("themeObject").toString(), "accent");
  EXPECT_EQ(View().ActionPrefix, "img");
  EXPECT_TRUE(View().DragScroll());
  EXPECT_TRUE(View().NoSelect());
  EXPECT_EQ(View().font().family(), "DejaVu Serif");
  EXPECT_EQ(View().font().pointSize(), 14);
  EXPECT_EQ(View().MinWidth, 120);
  EXPECT_EQ(View().MinHeight, 80);
  // The tree gets the screen's default theme object, the view none.
  EXPECT_FALSE(View().property("themeObject").isValid());
}

TEST_F(PageTypesTest, AMissingPageIsShownAndTheScreenIsStillBuilt) {
  auto s = OpenScreen("[f]\ntype=form\n[html_see]\ntype=html\nload=nope.htm\n[after]\ntype=label\n");
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find(Ansi("Не найден файл: nope.htm")), std::string::npos);
  // A page that could not be read leaves no history entry.
  EXPECT_EQ(View().HistoryCount(), 0);
  EXPECT_NE(Control(*s, "after"), nullptr);
}

TEST_F(PageTypesTest, MoveMakesAPressOnThePageDragTheWindow) {
  Archive({{"s.txt", "[f]\ntype=form\nmoving=1\n[a]\ntype=html\nmove=1\n[b]\ntype=html\nmove=0\n"}});
  // Declared before the screen, so it is destroyed after the screen that uses it.
  DragWatch window;
  auto s = Screen("s.txt", &window);
  s->LoadStructure();
  for (const char* name : {"a", "b"}) {
    PageView* view = s->Lookups().Get<PageView>(name);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), view->viewport()->mapToGlobal(QPointF(3, 3)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
  }
  // Both views get one press: the one with move=1 passes it on to the window, the one with move=0
  // does not, so the total is 1.
  EXPECT_EQ(window.Drags, 1);
}

}  // namespace
}  // namespace remont
