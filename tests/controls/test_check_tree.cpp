/*
 * Fills a check-box tree from text, one item per line with leading tabs for depth and a page after
 * the first ";", and compares it with a compact outline string. One expected string thus covers
 * order, nesting, check marks and open branches together. The fixture gives each test a new tree,
 * which the test fills and then changes through the tree's own methods or through simulated double
 * clicks. Those clicks need the window exposed first.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "controls/CheckTree.h"
#include "platform/QtText.h"
#include "views/ViewFixture.h"

namespace remont::test {
namespace {

// Captions in order, "[ ]" / "[x]" after an item with a check box, "+" after an open
// one, children in braces.
std::string Outline(const QTreeWidgetItem* parent) {
  std::string text;
  for (int i = 0; i < parent->childCount(); ++i) {
    const QTreeWidgetItem* item = parent->child(i);
    text += ToAnsi(item->text(0));
    // The check for a box comes first because checkState also answers Unchecked for an item that
    // has no box at all.
    if (CheckTree::HasCheckBox(item)) text += item->checkState(0) == Qt::Checked ? "[x]" : "[ ]";
    if (item->isExpanded()) text += "+";
    // The recursion hands the item on as the next parent, so an open A with one closed child reads
    // "A+{A1[ ]}".
    if (item->childCount() > 0) text += "{" + Outline(item) + "}";
  }
  return text;
}

class CheckTreeTest : public ResourceFixture {
 protected:
  CheckTreeTest() {
    Tree = std::make_unique<CheckTree>(Loader);
    Tree->resize(300, 400);
  }
  std::string Outline() const { return test::Outline(Tree->invisibleRootItem()); }
  std::vector<std::string> Pages() const {
    std::vector<std::string> pages;
    for (const auto& r : Tree->Records()) pages.push_back(ToAnsi(r.Item->text(0)) + ":" + r.Page);
    return pages;
  }
  // The point is in viewport coordinates, so clicks at it have to be sent to the viewport and not
  // to the tree itself.
  QPoint At(QTreeWidgetItem* item) { return Tree->visualItemRect(item).center(); }

  std::unique_ptr<CheckTree> Tree;
};

TEST_F(CheckTreeTest, ItemsWithAPageAloneGetARecordAndACheckBox) {
  struct Case {
    const char* name;
    bool check;
    const char* text;
    std::string outline;
    std::vector<std::string> pages;
  } cases[] = {
      {"no \";\": no page, no check box", true, "Engine\n\tPiston;p.htm\n", "Engine{Piston[ ]}", {"Piston:p.htm"}},
      {"the second \";\" belongs to the page, untrimmed", true, "Valve; v.htm;2 \n", "Valve[ ]", {"Valve: v.htm;2 "}},
      {"check boxes off at load time", false, "A;a.htm\nB\n", "AB", {"A:a.htm"}},
      {"an empty page is no page", true, "A;\n", "A", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before filling, because the boxes are made while the text is read.
    Tree->CheckBoxes = c.check;
    Tree->FillFromText(c.text);
    EXPECT_EQ(Outline(), c.outline);
    EXPECT_EQ(Pages(), c.pages);
  }
}

// An item loaded without a box does not get one later, and CheckAll passes over it, so no "[x]"
// appears.
TEST_F(CheckTreeTest, CheckBoxesSwitchedOnAfterLoadingShowNone) {
  Tree->CheckBoxes = false;
  Tree->FillFromText("A;a.htm\n");
  Tree->CheckBoxes = true;
  Tree->CheckAll();
  EXPECT_EQ(Outline(), "A");
}

TEST_F(CheckTreeTest, OpeningATopBranchClosesTheOthersAtAllLevels) {
  Tree->FillFromText("A\n\tA1\n\t\tA11;a.htm\n\tA2\n\t\tA21;b.htm\nB\n\tB1;c.htm\n");
  QTreeWidgetItem* a = Tree->topLevelItem(0);
  a->setExpanded(true);
  a->child(0)->setExpanded(true);
  // Below the top level nothing closes.
  a->child(1)->setExpanded(true);
  EXPECT_EQ(Outline(), "A+{A1+{A11[ ]}A2+{A21[ ]}}B{B1[ ]}");
  // Opening B closes A and also the open A1 and A2 inside it, so A would show closed children when
  // opened again.
  Tree->topLevelItem(1)->setExpanded(true);
  EXPECT_EQ(Outline(), "A{A1{A11[ ]}A2{A21[ ]}}B+{B1[ ]}");
}

TEST_F(CheckTreeTest, DoubleClickTogglesTheMarkOfItemsWithACheckBoxOnly) {
  Tree->FillFromText("Head\nA;a.htm\n");
  Tree->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Tree.get()));
  for (const char* expected : {"HeadA[x]", "HeadA[ ]", "HeadA[x]"}) {
    QTest::mouseDClick(Tree->viewport(), Qt::LeftButton, {}, At(Tree->topLevelItem(1)));
    EXPECT_EQ(Outline(), expected);
  }
  QTest::mouseDClick(Tree->viewport(), Qt::LeftButton, {}, At(Tree->topLevelItem(0)));
  EXPECT_EQ(Outline(), "HeadA[x]");
}

TEST_F(CheckTreeTest, MovesGoThroughVisibleItemsAndFocusOpensOneLevel) {
  Tree->FillFromText("A;a.htm\n\tA1;a1.htm\n\t\tA11;a11.htm\nB;b.htm\n");
  Tree->GoNext();  // nothing focused: nothing happens
  EXPECT_EQ(Tree->SelectedPage(), "");
  // The page is asked for in capitals and still found. Focus on A opens A alone: A1 becomes
  // visible while A11 stays hidden.
  Tree->GoTo(Tree->FindByPage("A.HTM"));
  EXPECT_EQ(Tree->SelectedPage(), "a.htm");
  EXPECT_EQ(Outline(), "A[ ]+{A1[ ]{A11[ ]}}B[ ]");
  // A move opens nothing itself.
  Tree->GoNext();
  // The two moves go from A to A1 and then to B, because A11 lies inside the closed A1.
  Tree->GoNext();
  EXPECT_EQ(Tree->SelectedPage(), "b.htm");
  // B is the last visible item, so a further move leaves the selection there.
  Tree->GoNext();
  EXPECT_EQ(Tree->SelectedPage(), "b.htm");
  Tree->GoPrev();
  EXPECT_EQ(Tree->SelectedPage(), "a1.htm");
  EXPECT_EQ(Outline(), "A[ ]+{A1[ ]{A11[ ]}}B[ ]");
  EXPECT_EQ(Tree->FindByPage("zz.htm"), nullptr);
}

TEST_F(CheckTreeTest, CheckAllAndUncheckAllTouchOnlyItemsWithACheckBox) {
  Tree->FillFromText("Head\n\tA;a.htm\nB;b.htm\n");
  Tree->CheckAll();
  EXPECT_EQ(Outline(), "Head{A[x]}B[x]");
  Tree->UncheckAll();
  EXPECT_EQ(Outline(), "Head{A[ ]}B[ ]");
  Tree->show();
  Tree->ShowOrHide();
  EXPECT_TRUE(Tree->isHidden());
  Tree->ShowOrHide();
  EXPECT_FALSE(Tree->isHidden());
}

}  // namespace
}  // namespace remont::test
