/*
 * Checks the contents tree from its text lines to the selection the user makes in it. Lines become
 * records and model nodes, placed by their indentation, and pictures are fetched by name through
 * the resource loader. Selecting a node with a page yields an action made from ActionTemplate, and
 * that action is what the history stores and what a later jump uses to find the node again. Tests
 * fill the tree first and then select, since a new list replaces the nodes.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <memory>

#include "controls/ContentsTree.h"
#include "controls/ListBox.h"
#include "platform/ErrorBoundary.h"
#include "platform/QtText.h"
#include "views/ViewFixture.h"

namespace remont::test {
namespace {

// The tree as text: captions in order ("_" for an empty one), children in braces, "*"
// after a node with a picture.
std::string Outline(const QAbstractItemModel& model, const QModelIndex& parent = {}) {
  std::string text;
  for (int i = 0; i < model.rowCount(parent); ++i) {
    const QModelIndex node = model.index(i, 0, parent);
    const QString caption = node.data().toString();
    text += caption.isEmpty() ? std::string("_") : ToAnsi(caption);
    const auto icon = node.data(Qt::DecorationRole).value<QIcon>();
    const auto* contents = qobject_cast<const ContentsModel*>(&model);
    // On a level with pictures the nodes without one carry a blank picture, so a non-null icon
    // alone proves nothing. Comparing cache keys tells the shared blank from a real picture. For a
    // model of another type the cast gives null and any icon counts.
    if (!icon.isNull() && !(contents && icon.cacheKey() == contents->BlankPicture().cacheKey())) text += '*';
    if (model.rowCount(node) > 0) text += "{" + Outline(model, node) + "}";
  }
  return text;
}

class ContentsTreeTest : public ResourceFixture {
 protected:
  ContentsTreeTest() {
    Archive({{"pics\\n.bmp", PictureBytes("BMP", Qt::blue, 16, 16)}});
    Tree = std::make_unique<ContentsTree>(Loader);
    // The word "insert" gives way to the page of the node: "p1.htm" makes
    // "html_load*html_see*p1.htm". Action() below builds the same text for the expected values.
    Tree->ActionTemplate = "html_load*html_see*insert";
    Tree->resize(300, 600);
  }

  std::string Outline() const { return test::Outline(*Tree->model()); }

  // Page nodes "P1".."Pn" opening "p1.htm".."pn.htm", all at the root.
  void FillPages(int count) {
    // A count of 2 gives the lines "P1;p1.htm" and "P2;p2.htm"; numbering starts at 1, while
    // record and node numbers start at 0.
    StringList lines;
    for (int i = 1; i <= count; ++i) lines.push_back("P" + std::to_string(i) + ";p" + std::to_string(i) + ".htm");
    Tree->FillFromLines(lines);
  }
  void Select(const std::string& page) { Tree->SelectNode(Tree->FindByPage(page)); }
  std::string Action(const std::string& page) const { return "html_load*html_see*" + page; }

  std::unique_ptr<ContentsTree> Tree;
};

// Indentation is relative, not an absolute level. In the third case B is indented by two and C by
// one: C is shallower than B but still deeper than A, so both become children of A. In the second
// case the first node counts as a root in spite of its two tabs, which makes the next line, with
// one tab, its child.
TEST_F(ContentsTreeTest, NodesArePlacedByDepthAgainstTheNodeBefore) {
  struct Case {
    const char* name;
    StringList lines;
    std::string outline;
  } cases[] = {
      {"children, grandchild with picture, back to the root",
       {"A", "\tB;b.htm", "\t\tC;c.htm;pics\\n.bmp", "D;d.htm"},
       "A{B{C*}}D"},
      {"first line indented still a root; next line its child", {"\t\tA;a.htm", "\tB;b.htm"}, "A{B}"},
      {"spaces count like tabs; an empty line makes a root node", {"A", "  B", " C", ""}, "A{BC}_"},
      {"shallower by two levels goes to the matching ancestor", {"A", " B", "  C", "D", " E"}, "A{B{C}}D{E}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tree->FillFromLines(c.lines);
    EXPECT_EQ(Outline(), c.outline);
    // Every line makes one record, the empty line too, so record numbers and line numbers agree.
    EXPECT_EQ(Tree->Records().size(), c.lines.size());
  }
}

// The view walks the nodes through the model's index, parent and row counts: they must
// agree with each other whatever the shape, refilled or emptied.
TEST_F(ContentsTreeTest, TheModelAnswersTheViewConsistently) {
  // Attached before the first fill, so the tester also watches the model change from empty to full
  // and back. In Fatal mode the first contradiction ends the run.
  QAbstractItemModelTester tester(Tree->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  Tree->FillFromLines({"A", "\tB;b.htm", "\t\tC;c.htm", "\tD", "E", "\tF", "\t\tG", "\t\t\tH", "I"});
  EXPECT_EQ(Outline(), "A{B{C}D}E{F{G{H}}}I");
  // NodeOf counts records in line order from 0: A is 0, D is 3, F is 5 and H is 7.
  const QModelIndex h = Tree->NodeOf(7);
  EXPECT_EQ(Tree->RecordOf(h)->Caption, "H");
  // H lies in G and G in F, so two steps up from record 7 must arrive at record 5.
  EXPECT_EQ(h.parent().parent(), Tree->NodeOf(5));
  EXPECT_EQ(Tree->NodeOf(5).row(), 0);
  EXPECT_EQ(Tree->NodeOf(3).row(), 1);
  // indexBelow and indexAbove walk visible rows only; without this the inner nodes would not be
  // reached.
  Tree->expandAll();
  // The row after C is D, one level further up, so the walk has to climb out of B.
  EXPECT_EQ(Tree->indexBelow(Tree->NodeOf(2)), Tree->NodeOf(3));
  EXPECT_EQ(Tree->indexAbove(Tree->NodeOf(4)), Tree->NodeOf(3));
  Tree->FillFromLines({});
  EXPECT_EQ(Tree->RootCount(), 0);
  // After emptying, even record 0 is gone and gives an invalid index instead of a stale one.
  EXPECT_FALSE(Tree->NodeOf(0).isValid());
}

// Only the indentation is taken off a caption; the two blanks before ";" stay. The page loses
// blanks and tabs on both sides. A line without ";" has an empty page.
TEST_F(ContentsTreeTest, RecordsKeepTrimmedPagesAndCaptionsAsWritten) {
  Tree->FillFromLines({"\tFirst  ; pages\\a.htm \t", "Second"});
  ASSERT_EQ(Tree->Records().size(), 2u);
  EXPECT_EQ(Tree->Records()[0].Caption, "First  ");
  EXPECT_EQ(Tree->Records()[0].Page, "pages\\a.htm");
  EXPECT_EQ(Tree->Records()[1].Page, "");
  EXPECT_EQ(Outline(), "First  Second");
}

TEST_F(ContentsTreeTest, CaptionsReachTheViewAndCanBeChanged) {
  Tree->FillFromLines({"A;a.htm", A("\tБ;b.htm")});
  const QModelIndex index = Tree->FindByPage("b.htm");
  ASSERT_TRUE(index.isValid());
  EXPECT_EQ(ToAnsi(Tree->model()->data(index).toString()), A("Б"));
  QSignalSpy changed(Tree->model(), &QAbstractItemModel::dataChanged);
  Tree->model()->setData(index, "New");
  EXPECT_EQ(Tree->model()->data(index).toString(), "New");
  EXPECT_EQ(changed.count(), 1);
  Tree->model()->setData(index, "New");
  EXPECT_EQ(changed.count(), 1);  // the same text again changes nothing
  // Renaming touches the caption alone, so the node can still be found and opened by its page.
  EXPECT_EQ(Tree->RecordOf(index)->Page, "b.htm");
  // A node the tree did not make has no record.
  QStandardItemModel others;
  others.appendRow(new QStandardItem("Other"));
  const QModelIndex other = others.index(0, 0);
  // RecordOf has to recognise an index of another model and answer null, since its row number
  // would fit a record here too.
  EXPECT_EQ(Tree->RecordOf(other), nullptr);
  Tree->SelectNode(other);
  EXPECT_EQ(Tree->SelectedPage(), "");
}

TEST_F(ContentsTreeTest, EachPictureIsLoadedOncePerName) {
  // The second line names the same picture in capitals and with blanks around it; trimming and
  // lower case lead it to the key "pics\\n.bmp".
  Tree->FillFromLines(
      {"A;a.htm;pics\\n.bmp", "B;b.htm; PICS\\N.BMP ", "C;c.htm;pics\\gone.bmp", "D;d.htm;pics\\gone.bmp"});
  EXPECT_EQ(Outline(), "A*B*CD");
  EXPECT_EQ(Tree->Images().size(), 1u);
  EXPECT_EQ(Tree->ImageNames().at("pics\\n.bmp"), 0);
  // A failed load is remembered as -1, which is why D does not ask the loader again.
  EXPECT_EQ(Tree->ImageNames().at("pics\\gone.bmp"), -1);
  // The missing picture is reported by the loader once, not once per node.
  EXPECT_EQ(Prompts.Log.size(), 1u);
  // Loading the contents again keeps the pictures.
  Tree->FillFromLines({"E;e.htm;pics\\n.bmp"});
  // The picture cache outlives the nodes: the count stays 1 although the list was replaced.
  EXPECT_EQ(Tree->Images().size(), 1u);
  EXPECT_EQ(Prompts.Log.size(), 1u);
}

// A column of captions stays straight: on a level where any node has a picture, every
// node keeps the picture's place; a level without pictures gives none.
TEST_F(ContentsTreeTest, CaptionsOfALevelStartInOneColumnWhenSomeNodesHavePictures) {
  Tree->FillFromLines({"A;a.htm;pics\\n.bmp", "B;b.htm", "\tB1;b1.htm", "\tB2;b2.htm", "C;c.htm;pics\\n.bmp", "D;d.htm",
                       "\tD1;d1.htm;pics\\n.bmp"});
  Tree->expandAll();
  EXPECT_EQ(Outline(), "A*B{B1B2}C*D{D1*}");
  // The width is that of the icon as drawn at the tree's icon size. A node without an icon gives
  // an empty size, whose width is -1, hence the later checks for less than 1.
  auto pictureWidth = [&](const QModelIndex& node) {
    return node.data(Qt::DecorationRole).value<QIcon>().actualSize(Tree->iconSize()).width();
  };
  QAbstractItemModel& model = *Tree->model();
  // Widths are gathered per level over the whole tree: four roots, then B1, B2 and D1. Only D1
  // names a picture, yet B1 and B2 keep the space too, so a level reaches across different
  // parents.
  std::vector<int> roots, second;
  for (int i = 0; i < model.rowCount(); ++i) {
    const QModelIndex root = model.index(i, 0);
    roots.push_back(pictureWidth(root));
    for (int j = 0; j < model.rowCount(root); ++j) second.push_back(pictureWidth(model.index(j, 0, root)));
  }
  EXPECT_EQ(roots, std::vector<int>(4, ContentsTree::kImageSize));
  EXPECT_EQ(second, std::vector<int>(3, ContentsTree::kImageSize));
  // The same captions again without any picture: nothing is kept.
  Tree->FillFromLines({"A;a.htm", "B;b.htm"});
  // The model reference taken above still serves, because filling changes the contents of the same
  // model.
  EXPECT_LT(pictureWidth(model.index(0, 0)), 1);
  EXPECT_LT(pictureWidth(model.index(1, 0)), 1);
}

// A picture that is there but cannot be read is named, once, in the program's words.
TEST_F(ContentsTreeTest, APictureThatIsNoPictureIsNamedOnceAndItsNodesGoWithout) {
  Archive({{"pics\\n.bmp", PictureBytes("BMP", Qt::blue, 16, 16)},
           {"pics\\bad.bmp", "BM but no bitmap"},
           {"pics\\bad.jpg", "no JPEG either"}});
  Tree->FillFromLines(
      {"A;a.htm;pics\\bad.bmp", "B;b.htm;pics\\bad.bmp", "C;c.htm;pics\\bad.jpg", "D;d.htm;pics\\n.bmp"});
  // D alone gets a star. The other three share its level and hold at most the blank picture, which
  // Outline leaves out.
  EXPECT_EQ(Outline(), "ABCD*");
  // Three nodes name a broken picture but there are two names, and each name is reported once.
  ASSERT_EQ(Prompts.Log.size(), 2u);
  EXPECT_EQ(Prompts.Log[0].Text, "Bitmap image is not valid: pics\\bad.bmp");
  EXPECT_EQ(Prompts.Log[1].Text, A("Файл не является рисунком JPEG: pics\\bad.jpg"));
}

// A list whose every node names another missing picture: one box, then one that ends
// the flood, within the one operation that fills the tree.
TEST_F(ContentsTreeTest, AFloodOfMissingPicturesCanBeEndedAtTheSecondBox) {
  StringList lines;
  for (int i = 0; i < 2000; ++i) lines.push_back("N;n.htm;pics\\gone" + std::to_string(i) + ".bmp");
  // Answers the first offer to skip further messages with yes.
  Prompts.SkipAnswers = {true};
  // RunGuarded marks the bounds of one operation; the wish to skip lasts until it returns.
  RunGuarded(Prompts, [&] { Tree->FillFromLines(lines); });
  ASSERT_EQ(Prompts.Log.size(), 2u);
  // The first box makes no offer, as one message is no flood. The second does, and the yes given
  // there silences the remaining 1998 missing pictures.
  EXPECT_FALSE(Prompts.Log[0].OfferedSkip);
  EXPECT_TRUE(Prompts.Log[1].OfferedSkip);
  EXPECT_NE(Prompts.Log[1].Text.find("gone1.bmp"), std::string::npos);
  // The next operation reports a missing picture again.
  RunGuarded(Prompts, [&] { Tree->FillFromLines({"N;n.htm;pics\\other.bmp"}); });
  EXPECT_EQ(Prompts.Log.size(), 3u);
}

TEST_F(ContentsTreeTest, LoadContentsReadsTheListFromTheArchive) {
  Archive({{"contents.txt", A("Глава\r\n\tСтраница;pages\\a.htm\r\n")}});
  Tree->LoadContents("contents.txt");
  EXPECT_EQ(Outline(), A("Глава{Страница}"));
  Tree->LoadContents("missing.txt");
  // A missing list empties the tree instead of leaving the earlier contents, and the loader
  // reports it once.
  EXPECT_EQ(Outline(), "");
  EXPECT_EQ(Prompts.Log.size(), 1u);
}

TEST_F(ContentsTreeTest, AClickOrAReleasedKeyAsksToOpenTheSelectedNode) {
  Tree->FillFromLines({"Chapter", "\tPage;pages\\a.htm"});
  // The page must be visible, or its rectangle would be empty and the click would miss it.
  Tree->expandAll();
  Tree->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Tree.get()));
  QSignalSpy clicked(Tree.get(), &ContentsTree::Clicked);
  const QModelIndex page = Tree->FindByPage("pages\\a.htm");
  QTest::mouseClick(Tree->viewport(), Qt::LeftButton, {}, Tree->visualRect(page).center());
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_EQ(Tree->SelectedNode(), page);
  EXPECT_EQ(Tree->SelectedAction(), Action("pages\\a.htm"));
  // The arrow key moves to the chapter, which opens nothing: no page, no action.
  QTest::keyClick(Tree.get(), Qt::Key_Up);
  EXPECT_EQ(clicked.count(), 2);
  EXPECT_EQ(Tree->SelectedPage(), "");
  EXPECT_EQ(Tree->SelectedAction(), "");
}

TEST_F(ContentsTreeTest, NextAndPreviousFollowTheVisibleNodes) {
  QPushButton next, prev;
  // The tree switches these buttons on and off by itself as the selection moves, so they are set
  // before anything is selected.
  Tree->SetNextButton(&next);
  Tree->SetPrevButton(&prev);
  Tree->FillFromLines({"A;a.htm", "\tA1;a1.htm", "B;b.htm", "C;c.htm"});
  QSignalSpy clicked(Tree.get(), &ContentsTree::Clicked);

  // Selecting from code sends no Clicked signal; the count of 1 further down comes from GoNext
  // alone.
  Select("a.htm");
  EXPECT_FALSE(prev.isEnabled());
  EXPECT_TRUE(next.isEnabled());
  Tree->GoNext();  // A1 is inside the collapsed A
  EXPECT_EQ(Tree->SelectedPage(), "b.htm");
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_TRUE(prev.isEnabled());
  Tree->GoNext();
  EXPECT_EQ(Tree->SelectedPage(), "c.htm");
  EXPECT_FALSE(next.isEnabled());
  // No visible node follows C, so the selection stays and no signal is sent: the count remains 2.
  Tree->GoNext();
  EXPECT_EQ(Tree->SelectedPage(), "c.htm");
  EXPECT_EQ(clicked.count(), 2);

  // With A open its child is part of the walk, and two steps back from C go over B to A1.
  Tree->setExpanded(Tree->FindByPage("a.htm"), true);
  Tree->GoPrev();
  Tree->GoPrev();
  EXPECT_EQ(Tree->SelectedPage(), "a1.htm");
}

TEST_F(ContentsTreeTest, HistoryKeepsTheTwentyNewestSelections) {
  FillPages(25);
  for (int i = 1; i <= 25; ++i) Select("p" + std::to_string(i) + ".htm");
  // Of 25 selections the five oldest, P1 to P5, have dropped out.
  ASSERT_EQ(Tree->HistoryCount(), 20);
  ASSERT_EQ(Tree->HistoryCaptionList().size(), 20u);
  EXPECT_EQ(Tree->HistoryCaptionList()[0], "P25");
  EXPECT_EQ(Tree->HistoryAction(0), Action("p25.htm"));
  // HistoryAction and the caption list count from the newest entry, 0 being P25 and 19 being P6.
  // HistoryActionList runs the other way, so its front is P6.
  EXPECT_EQ(Tree->HistoryAction(19), Action("p6.htm"));
  EXPECT_EQ(Tree->HistoryActionList().front(), Action("p6.htm"));
  // Positions outside 0 to 19 give an empty action, so callers may step past an end without
  // checking first.
  EXPECT_EQ(Tree->HistoryAction(20), "");
  EXPECT_EQ(Tree->HistoryAction(-1), "");
}

TEST_F(ContentsTreeTest, GoingBackThenSelectingAppendsAndKeepsTheNewerEntries) {
  FillPages(5);
  for (int i = 1; i <= 5; ++i) Select("p" + std::to_string(i) + ".htm");
  QSignalSpy clicked(Tree.get(), &ContentsTree::Clicked);
  // Position 0 is the newest entry, so going back adds one: from P5 over P4 and P3 to P2 at
  // position 3.
  for (int step = 0; step < 3; ++step) Tree->GoHistory(Tree->HistoryPos() + 1);  // "tree_back"
  EXPECT_EQ(Tree->HistoryPos(), 3);
  EXPECT_EQ(Tree->SelectedPage(), "p2.htm");
  EXPECT_EQ(clicked.count(), 3);
  EXPECT_EQ(Tree->HistoryCount(), 5);  // moving through the history records nothing

  // A selection made from the middle of the history cuts nothing off, unlike in a browser. P4 is
  // added after P5, which gives P1, P2, P3, P4, P5, P4, and the position returns to 0.
  Select("p4.htm");
  EXPECT_EQ(Tree->HistoryPos(), 0);
  EXPECT_EQ(Tree->HistoryCount(), 6);
  EXPECT_EQ(Tree->HistoryAction(0), Action("p4.htm"));
  EXPECT_EQ(Tree->HistoryAction(1), Action("p5.htm"));
  EXPECT_EQ(Tree->HistoryCaptionList()[0], "P4");
}

TEST_F(ContentsTreeTest, GoingPastEitherEndOfTheHistoryDoesNothing) {
  FillPages(3);
  for (int i = 1; i <= 3; ++i) Select("p" + std::to_string(i) + ".htm");
  Tree->GoHistory(2);
  QSignalSpy clicked(Tree.get(), &ContentsTree::Clicked);
  // With three entries the oldest is at position 2; position 3 does not exist, so the request is
  // ignored.
  Tree->GoHistory(Tree->HistoryPos() + 1);  // back from the oldest
  EXPECT_EQ(Tree->HistoryPos(), 2);
  Tree->GoHistory(0);
  Tree->GoHistory(Tree->HistoryPos() - 1);  // forward from the newest
  EXPECT_EQ(Tree->HistoryPos(), 0);
  EXPECT_EQ(Tree->SelectedPage(), "p3.htm");
  // Of the three calls since the spy was made only GoHistory(0) moved anything, hence one signal.
  EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ContentsTreeTest, ATemplateWithoutInsertMakesEveryEntryTheSame) {
  Tree->ActionTemplate = "html_load*html_see";
  Tree->FillFromLines({"Chapter", "P1;p1.htm", "P2;p2.htm"});
  Select("p1.htm");
  Select("p2.htm");
  EXPECT_EQ(Tree->HistoryAction(0), "html_load*html_see");
  EXPECT_EQ(Tree->HistoryAction(1), "html_load*html_see");
  Select("p2.htm");
  // An entry holds an action and not a node. As both pages now give the same action, the search
  // for it stops at P1; "Chapter" has no page and so no action to match.
  Tree->GoHistory(1);
  EXPECT_EQ(Tree->SelectedPage(), "p1.htm");  // the first node with a page
}

TEST_F(ContentsTreeTest, NodesWithoutPagesAreNotRecordedButAreFoundByCaption) {
  Tree->FillFromLines({A("Двигатель"), A("\tДвигатель: снятие;pages\\e.htm"), "Other;o.htm"});
  Tree->SelectNode(Tree->NodeAt(0));
  EXPECT_EQ(Tree->HistoryCount(), 0);
  StringList found;
  Tree->SearchCaptions(A("ДВИГ"), found);
  // Each hit is written as "caption=page", and a node without a page ends in "=". The search takes
  // "ДВИГ" for "Двиг", so unlike the page lookup below it ignores Cyrillic case as well.
  EXPECT_EQ(found, (StringList{A("Двигатель="), A("Двигатель: снятие=pages\\e.htm")}));
  found.clear();
  // An empty search text finds nothing, although it is formally contained in every caption.
  Tree->SearchCaptions("", found);
  EXPECT_TRUE(found.empty());
}

TEST_F(ContentsTreeTest, PagesAndActionsAreFoundIgnoringOnlyLatinCase) {
  Tree->FillFromLines({"A;Pages\\Intro.HTM", A("B;pages\\Схема.htm")});
  EXPECT_EQ(Tree->FindByPage("pages\\intro.htm"), Tree->NodeAt(0));
  EXPECT_EQ(Tree->FindByAction("HTML_LOAD*html_see*pages\\intro.htm"), Tree->NodeAt(0));
  EXPECT_EQ(Tree->FindByPage(A("pages\\Схема.htm")), Tree->NodeAt(1));
  // Only Latin letters are folded, so "С" and "с" in Cyrillic remain different and the page is not
  // found.
  EXPECT_FALSE(Tree->FindByPage(A("pages\\схема.htm")).isValid());
  Tree->SelectPage("nothing.htm");
  EXPECT_FALSE(Tree->SelectedNode().isValid());
}

TEST_F(ContentsTreeTest, OpenBlockKeepsEveryNodeExpandedUntilADoubleClick) {
  Tree->SetOpenBlock(true);
  Tree->FillFromLines({"A", "\tB", "\t\tC;c.htm", "D"});
  Tree->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Tree.get()));
  const QModelIndex a = Tree->NodeAt(0);
  const QModelIndex b = Tree->NodeAt(0, a);
  EXPECT_TRUE(Tree->isExpanded(a));
  EXPECT_TRUE(Tree->isExpanded(b));
  // The expand arrows are switched off; the double click is the way left for the user to close a
  // node.
  EXPECT_FALSE(Tree->itemsExpandable());

  Tree->SelectNode(a);
  QTest::mouseDClick(Tree->viewport(), Qt::LeftButton, {}, Tree->visualRect(a).center());
  EXPECT_FALSE(Tree->isExpanded(a));
  // B remembers that it is open although A now hides it, so opening A again brings back the same
  // view.
  EXPECT_TRUE(Tree->isExpanded(b));  // one level only
  QTest::mouseDClick(Tree->viewport(), Qt::LeftButton, {}, Tree->visualRect(a).center());
  EXPECT_TRUE(Tree->isExpanded(a));
}

TEST_F(ContentsTreeTest, ShowOrHidePutsTheTreeBackWhereItWas) {
  QWidget window;
  Tree->setParent(&window);
  Tree->move(30, 40);
  window.show();
  Tree->ShowOrHide();
  EXPECT_TRUE(Tree->isHidden());
  // Moved while hidden, to show that the second call restores the place remembered when hiding, 30
  // by 40, and not the current one.
  Tree->move(0, 0);
  Tree->ShowOrHide();
  EXPECT_FALSE(Tree->isHidden());
  EXPECT_EQ(Tree->pos(), QPoint(30, 40));
  // The fixture owns the tree. Left as a child it would be deleted by the window at the end of
  // this test and then a second time by the fixture.
  Tree->setParent(nullptr);
}

// A window being built has its painting off; filling or opening the tree then must not
// leave the tree unpainted once the window paints again.
TEST_F(ContentsTreeTest, ChangesWhileTheWindowDoesNotPaintLeaveTheTreePaintedAfterwards) {
  QWidget window;
  Tree->setParent(&window);
  ListBox list(&window);
  window.setUpdatesEnabled(false);
  FillPages(3);
  Tree->ExpandAllNodes();
  list.FillFromLines({"a#;#1"});
  window.setUpdatesEnabled(true);
  // updatesEnabled also answers false when only the parent has painting off. Code that saves that
  // answer and later sets it again would switch the child off for good, even after the window
  // paints; these two checks guard against that.
  EXPECT_TRUE(Tree->updatesEnabled());
  EXPECT_TRUE(list.updatesEnabled());
  // Taken out of the window before the window goes, since the fixture deletes the tree itself.
  Tree->setParent(nullptr);
}

}  // namespace
}  // namespace remont::test
