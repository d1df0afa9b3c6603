// Combo and list boxes: the hidden value of every line, filling from a resource of the
// archive or the disk, the ignored mouse wheel and the hint of a cut-off line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include "archive/ArchiveFixture.h"
#include "archive/ResourceLoader.h"
#include "common/Ansi.h"
#include "controls/ComboBox.h"
#include "controls/ListBox.h"
#include "platform/QtText.h"

namespace remont {
namespace {

using test::A;

// An archive beside a loose file, as a manual ships its lists.
class ListResourceTest : public test::ArchiveFixture {
 protected:
  // The combo lists separate caption and value with ";", the list boxes with "#;#". The resources
  // include a line without a caption, one without a value and one with the separator twice.
  // "disk.txt" lies outside the archive as a loose file.
  void SetUp() override {
    ASSERT_TRUE(OpenItems({{"lists\\combo.txt", A("Первый;v1\r\n;skipped\r\nБез значения\r\nТретий;a;b"), 1},
                           {"lists\\list.txt", A("Первая#;#p1\r\nПросто строка\r\nc#;#x#;#y"), 0},
                           {"lists\\empty.txt", "", 0}}));
    Folder.Write("disk.txt", "disk#;#d");
  }
  // The two overloads read the captions the user sees, to be compared with the values held beside
  // them.
  QStringList Items(const QComboBox& box) const {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
  }
  QStringList Items(const QListWidget& box) const {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.item(i)->text();
    return items;
  }

  QWidget Parent;
  // Made before SetUp opens the archive. Pack and Prompts come from the base class, so they
  // already exist at this point.
  ResourceLoader Loader{Pack, Prompts};
};

TEST_F(ListResourceTest, ComboCarriesAValuePerItemAndSkipsEmptyCaptions) {
  ComboBox combo(&Parent);
  // Loading must replace this item; were it kept, it would head both lists below.
  combo.AddItem("old", "o");
  combo.LoadList(Loader, "lists\\combo.txt");
  EXPECT_EQ(Items(combo),
            QStringList({QString::fromUtf8("Первый"), QString::fromUtf8("Без значения"), QString::fromUtf8("Третий")}));
  // The line ";skipped" is dropped together with its value, so item i and Values[i] still belong
  // together. "Третий;a;b" is split at its first ";" and keeps "a;b".
  EXPECT_EQ(combo.Values, StringList({"v1", "", "a;b"}));
  combo.setCurrentIndex(2);
  EXPECT_EQ(combo.SelectedValue(), "a;b");
}

TEST_F(ListResourceTest, ComboWithAMissingResourceIsEmptyAndTheLoaderReports) {
  ComboBox combo(&Parent);
  combo.AddItem("old", "o");
  combo.LoadList(Loader, "lists\\none.txt");
  // The combo is emptied even though nothing was loaded, which differs from the list box below.
  EXPECT_EQ(combo.count(), 0);
  EXPECT_TRUE(combo.Values.empty());
  EXPECT_EQ(combo.SelectedValue(), "");
  ASSERT_EQ(Prompts.Log.size(), 1u);
}

TEST_F(ListResourceTest, ListSplitsPairsAtTheFirstSeparator) {
  ListBox list(&Parent);
  list.LoadList(Loader, "lists\\list.txt");
  EXPECT_EQ(Items(list), QStringList({QString::fromUtf8("Первая"), QString::fromUtf8("Просто строка"), "c"}));
  // A line without the separator is stored with one added, so every pair has the same form and an
  // empty value.
  EXPECT_EQ(list.Pairs, StringList({A("Первая#;#p1"), A("Просто строка#;#"), "c#;#x#;#y"}));
  EXPECT_EQ(list.ValueAt(0), "p1");
  EXPECT_EQ(list.ValueAt(1), "");
  EXPECT_EQ(list.ValueAt(2), "x#;#y");
  // Rows past the end and the row -1, which Qt gives when nothing is current, answer with an empty
  // value.
  EXPECT_EQ(list.ValueAt(3), "");
  EXPECT_EQ(list.ValueAt(-1), "");
}

TEST_F(ListResourceTest, ListReadsALooseFileAndKeepsItsLinesWhenAResourceHasNone) {
  ListBox list(&Parent);
  list.LoadList(Loader, "disk.txt");
  EXPECT_EQ(list.Pairs, StringList({"disk#;#d"}));
  // Neither an empty nor a missing resource clears the list. Only the missing one is reported,
  // hence one message for the two calls.
  list.LoadList(Loader, "lists\\empty.txt");
  list.LoadList(Loader, "lists\\none.txt");
  EXPECT_EQ(Items(list), QStringList({"disk"}));
  EXPECT_EQ(Prompts.Log.size(), 1u);
}

TEST(ListBox, FillingReplacesAndAddItemAppends) {
  ListBox list(nullptr);
  list.AddItem("a", "1");
  // Filling drops the earlier "a", whereas the combo box adds to what it has.
  list.FillFromLines({"b#;#2", "c"});
  list.AddItem("d", "4");
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(list.Pairs, StringList({"b#;#2", "c#;#", "d#;#4"}));
  list.Clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_TRUE(list.Pairs.empty());
}

TEST(ListBox, MultiSelectSwitchesTheSelectionMode) {
  ListBox list(nullptr);
  EXPECT_FALSE(list.MultiSelect());
  list.SetMultiSelect(true);
  EXPECT_EQ(list.selectionMode(), QAbstractItemView::ExtendedSelection);
  list.SetMultiSelect(false);
  EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
}

// The single click before it selects the line but is not reported, so the count of 1 belongs to
// the double click.
TEST(ListBox, DoubleClickOnALineIsReported) {
  ListBox list(nullptr);
  list.resize(200, 200);
  list.FillFromLines({"a#;#1", "b#;#2"});
  list.show();
  QSignalSpy clicks(&list, &ListBox::DoubleClicked);
  const QRect second = list.visualItemRect(list.item(1));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(list.currentRow(), 1);
}

TEST(ListBox, OnlyACutOffLineGetsAFullLineHint) {
  ListBox list(nullptr);
  list.resize(120, 200);
  // 200 letters are far wider than the box of 120 pixels, whatever font the test machine uses.
  const QString longLine = QString("x").repeated(200);
  list.FillFromLines({"ab", ToAnsi(longLine)});
  list.show();

  const QRect fits = list.visualItemRect(list.item(0));
  EXPECT_FALSE(list.FullLineHint(fits.center()));

  const QRect cut = list.visualItemRect(list.item(1));
  const std::optional<ListHint> hint = list.FullLineHint(cut.center());
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->Text, longLine);
  EXPECT_EQ(hint->Area, cut);
  // The hint starts two pixels left of the line and one above it, in screen coordinates as a
  // tooltip needs them.
  EXPECT_EQ(hint->ScreenPos, list.viewport()->mapToGlobal(cut.topLeft() - QPoint(2, 1)));

  EXPECT_FALSE(list.FullLineHint(QPoint(5, cut.bottom() + 40)));  // below the last line
}

TEST(ListBox, TheHintThresholdIsTheWidthLess25) {
  ListBox list(nullptr);
  const QString line = "abcdefghij";
  // Measured in the list's own font, so the test holds on machines with different fonts.
  const int textWidth = QFontMetrics(list.font()).horizontalAdvance(line);
  list.FillFromLines({ToAnsi(line)});
  // The limit is the box's width less 25, here exactly the width of the text, and an equal width
  // still fits. One pixel less below makes the line count as cut off.
  list.resize(textWidth + 25, 100);
  list.show();
  const QPoint at = list.visualItemRect(list.item(0)).center();
  EXPECT_FALSE(list.FullLineHint(at));
  list.resize(textWidth + 24, 100);
  EXPECT_TRUE(list.FullLineHint(at));
}

TEST(ListBox, HintEventsShowTheFullLineOrTheBoxOwnHint) {
  ListBox list(nullptr);
  list.resize(120, 200);
  list.setToolTip("own hint");
  const QString longLine = QString("y").repeated(200);
  list.FillFromLines({"ab", ToAnsi(longLine)});
  list.show();
  const auto hintAt = [&](QPoint at) {
    // An item view receives its help events through the viewport, so the position is in viewport
    // coordinates and the event is sent there.
    QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &help);
    return QToolTip::text();
  };
  EXPECT_EQ(hintAt(list.visualItemRect(list.item(1)).center()), longLine);
  QToolTip::hideText();
  // The short line needs no hint of its own, so the box's normal tooltip must still come through.
  EXPECT_EQ(hintAt(list.visualItemRect(list.item(0)).center()), "own hint");
  QToolTip::hideText();
}

class ComboBoxTest : public ::testing::Test {
 protected:
  // Three items filled from lines, without an archive or a loader.
  void SetUp() override { Combo.FillFromLines({"a;1", "b;2", "c;3"}); }
  ComboBox Combo{nullptr};
};

TEST_F(ComboBoxTest, TheMouseWheelChangesNothing) {
  // Starts on the middle item, so that a step in either direction would show.
  Combo.setCurrentIndex(1);
  // 120 is one notch of a wheel, once towards the user and once away.
  for (int delta : {-120, 120}) {
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Combo, &wheel);
    EXPECT_TRUE(wheel.isAccepted());  // taken, so no parent scrolls either
    EXPECT_EQ(Combo.currentIndex(), 1);
  }
}

TEST_F(ComboBoxTest, OnlyTheUsersPickIsAChange) {
  Combo.SetReadOnly(true);
  QSignalSpy changes(&Combo, &ComboBox::Changed);
  // Setting the index from code sends no Changed signal, so a window can load its values without
  // reacting to itself.
  Combo.setCurrentIndex(0);
  EXPECT_EQ(changes.count(), 0);
  // The key moves from item 0 to item 1, whose value is "2".
  QTest::keyClick(&Combo, Qt::Key_Down);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(Combo.SelectedValue(), "2");
}

TEST_F(ComboBoxTest, TypedTextAddsNoItemWithoutAValue) {
  ASSERT_TRUE(Combo.lineEdit());  // editable unless read-only
  Combo.lineEdit()->selectAll();
  QTest::keyClicks(Combo.lineEdit(), "typed");
  // An editable QComboBox by default adds the typed text as an item on Return. That would make
  // four items with three values and break their pairing.
  QTest::keyClick(Combo.lineEdit(), Qt::Key_Return);
  EXPECT_EQ(Combo.count(), 3);
  EXPECT_EQ(Combo.Values.size(), 3u);
}

TEST_F(ComboBoxTest, ReadOnlyIsTheDropDownListStyle) {
  EXPECT_FALSE(Combo.ReadOnly());
  // Switching the style rebuilds neither items nor values; it only takes the edit line away.
  Combo.SetReadOnly(true);
  EXPECT_FALSE(Combo.isEditable());
  EXPECT_TRUE(Combo.ReadOnly());
  EXPECT_EQ(Combo.Values.size(), 3u);
}

TEST_F(ComboBoxTest, FillAddsToWhatIsThereAndClearEmptiesBoth) {
  // Three items are there already; "d" and "e" join them, and ";none" is left out for its empty
  // caption. That makes five, with an empty value for "e".
  Combo.FillFromLines({"d;4", ";none", "e"});
  EXPECT_EQ(Combo.count(), 5);
  EXPECT_EQ(Combo.Values, StringList({"1", "2", "3", "4", ""}));
  // With nothing selected the value is empty, not that of the first item.
  Combo.setCurrentIndex(-1);
  EXPECT_EQ(Combo.SelectedValue(), "");
  Combo.Clear();
  EXPECT_EQ(Combo.count(), 0);
  EXPECT_TRUE(Combo.Values.empty());
}

}  // namespace
}  // namespace remont
