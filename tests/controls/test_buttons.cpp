// Speed buttons that stay down alone or in groups, the drop-down arrow, and the small
// behaviours of check boxes, labels and spin edits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "common/Ansi.h"
#include "controls/CheckBox.h"
#include "controls/Label.h"
#include "controls/SpinBox.h"
#include "controls/ToolButton.h"

namespace remont {
namespace {

using test::A;

// The buttons are deleted by their parent widget, so the tests keep plain pointers and delete
// nothing.
class ToolButtonTest : public ::testing::Test {
 protected:
  ToolButton* NewButton(int group, QWidget* parent = nullptr) {
    auto* b = new ToolButton(parent ? parent : &Parent);
    b->SetGroupIndex(group);
    // A fixed size lets the mouse tests aim: in a width of 80, x = 77 falls on the arrow and x =
    // 10 on the button itself.
    b->resize(80, 24);
    return b;
  }
  // Down and Up want the remembered state (Pressed) and the shown state (isChecked) to agree. A
  // button whose two states differ is neither, and the tests then check each state by itself.
  static bool Down(const ToolButton* b) { return b->Pressed && b->isChecked(); }
  static bool Up(const ToolButton* b) { return !b->Pressed && !b->isChecked(); }
  QWidget Parent;
};

// A group is the buttons with one index under one parent: "other" has another index and
// "sameGroupElsewhere" another parent, so both stay down throughout.
TEST_F(ToolButtonTest, OneButtonOfAGroupIsDown) {
  ToolButton* a = NewButton(1);
  ToolButton* b = NewButton(1);
  ToolButton* other = NewButton(2);
  QWidget elsewhere;
  ToolButton* sameGroupElsewhere = NewButton(1, &elsewhere);
  other->SetDown(true);
  sameGroupElsewhere->SetDown(true);

  // A click changes what is shown, never the remembered state.
  a->click();
  EXPECT_TRUE(a->isChecked());
  b->click();
  EXPECT_TRUE(b->isChecked());
  EXPECT_TRUE(Up(a));
  b->click();  // a down button of a group stays down
  EXPECT_TRUE(b->isChecked());
  EXPECT_FALSE(b->Pressed);
  a->SetDown(true);
  EXPECT_TRUE(Down(a));
  EXPECT_TRUE(Up(b));
  EXPECT_TRUE(Down(other));
  EXPECT_TRUE(Down(sameGroupElsewhere));
}

// Index 0 means no group: a click is reported but changes neither state, and ToggleDown and
// SetDown move the button.
TEST_F(ToolButtonTest, AnUngroupedButtonChangesOnlyWhenTold) {
  ToolButton* b = NewButton(0);
  QSignalSpy clicks(b, &QAbstractButton::clicked);
  b->click();
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_TRUE(Up(b));
  b->ToggleDown();
  EXPECT_TRUE(Down(b));
  b->click();
  EXPECT_TRUE(Down(b));
  b->ToggleDown();
  EXPECT_TRUE(Up(b));
  b->SetDown(false);
  EXPECT_TRUE(Up(b));
}

TEST_F(ToolButtonTest, ToggleDownInAGroupReleasesTheOthers) {
  ToolButton* a = NewButton(3);
  ToolButton* b = NewButton(3);
  a->SetDown(true);
  b->ToggleDown();
  EXPECT_TRUE(Down(b));
  EXPECT_FALSE(a->isChecked());
  EXPECT_TRUE(a->Pressed);  // shown up by the group, still remembered down
  // ToggleDown turns over the remembered state: a is remembered down though shown up, so this
  // clears Pressed and leaves b down.
  a->ToggleDown();
  EXPECT_TRUE(Up(a));
  EXPECT_TRUE(Down(b));
}

TEST_F(ToolButtonTest, AnArrowWithoutMenuOpensNothingAndRunsNothing) {
  ToolButton* b = NewButton(0);
  // Setting even a null menu adds the arrow, which takes the clicks on its part away from the
  // button.
  b->SetDropDownMenu(nullptr);
  EXPECT_TRUE(b->HasDropDown());
  EXPECT_EQ(b->popupMode(), QToolButton::MenuButtonPopup);
  Parent.show();
  QSignalSpy clicks(b, &QAbstractButton::clicked);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 3, b->height() / 2));
  EXPECT_EQ(clicks.count(), 0);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, b->height() / 2));
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ToolButtonTest, TheArrowOpensItsMenu) {
  ToolButton* b = NewButton(0);
  QMenu menu;
  menu.addAction("item");
  b->SetDropDownMenu(&menu);
  Parent.show();
  QSignalSpy shown(&menu, &QMenu::aboutToShow);
  QSignalSpy clicks(b, &QAbstractButton::clicked);
  // Queued before the click, because the open menu runs its own event loop inside mouseClick; the
  // timer fires there and closes the menu, or the test would hang.
  QTimer::singleShot(0, &menu, &QMenu::close);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 3, b->height() / 2));
  EXPECT_EQ(shown.count(), 1);
  EXPECT_EQ(clicks.count(), 0);
}

// Each semicolon adds one name, empty ones included, so "a;b;" gives three names and an empty text
// gives one empty name.
TEST(CheckBox, EnableNamesAreCutAtEverySemicolonAndLowerCased) {
  const struct {
    const char* Text;
    StringList Expected;
  } cases[] = {{"Edit1;EDIT2", {"edit1", "edit2"}},
               {"a;b;", {"a", "b", ""}},
               {";x", {"", "x"}},
               {"", {""}},
               {"ПОЛЕ", {A("поле")}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    CheckBox box(nullptr);
    box.AddEnableNames(A(c.Text));
    EXPECT_EQ(box.EnableNames, c.Expected);
  }
  // A second call adds to the list instead of replacing it.
  CheckBox box(nullptr);
  box.AddEnableNames("a");
  box.AddEnableNames("b");
  EXPECT_EQ(box.EnableNames, StringList({"a", "b"}));
}

TEST(Label, UrlLookOnAndOff) {
  QWidget parent;
  Label label(&parent);
  // Bold is set first to show that switching the look off gives a plain font, not the one the
  // label had before.
  QFont bold = label.font();
  bold.setBold(true);
  label.setFont(bold);
  label.SetUrlLook(true);
  EXPECT_TRUE(label.font().underline());
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(label.property("url").toBool());

  label.SetUrlLook(false);
  EXPECT_FALSE(label.font().underline());
  EXPECT_FALSE(label.font().bold());
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
  // The cursor is unset rather than set to an arrow, so the label follows its parent's again.
  EXPECT_FALSE(label.testAttribute(Qt::WA_SetCursor));
}

TEST(Label, AutoSizeFollowsTheCaption) {
  Label label(nullptr);
  label.SetAutoSize(true);
  label.SetCaption(A("Короткий"));
  const int shortWidth = label.width();
  label.SetCaption(A("Намного более длинная подпись"));
  EXPECT_GT(label.width(), shortWidth);
  EXPECT_EQ(label.Caption(), A("Намного более длинная подпись"));
}

TEST(SpinBoxTest, KeepsItsValueBetweenItsLimits) {
  SpinBox spin(nullptr);
  spin.SetMinLimit(1);
  EXPECT_EQ(spin.value(), 1);  // a minimum above the value lifts it
  spin.SetMaxLimit(10);
  spin.setValue(10);
  spin.stepUp();
  EXPECT_EQ(spin.value(), 10);
  spin.setValue(11);
  EXPECT_EQ(spin.value(), 10);
  spin.setValue(-4);
  EXPECT_EQ(spin.value(), 1);
  spin.setValue(7);
  // Lowering the maximum pulls the present value down at once: 7 becomes 5 with no call to
  // setValue.
  spin.SetMaxLimit(5);
  EXPECT_EQ(spin.value(), 5);
}

TEST(SpinBoxTest, DefaultLimitsAndTheirOrder) {
  SpinBox spin(nullptr);
  spin.setValue(-5);
  EXPECT_EQ(spin.value(), -1);
  spin.setValue(2000000);
  EXPECT_EQ(spin.value(), 1000000);
  // Crossed limits: the maximum is applied last and wins.
  spin.MinLimit = 10;
  // Writing the fields directly, not through the setters, leaves the clamping to setValue: 0 is
  // lifted to 10 by the minimum, then cut to 5 by the maximum.
  spin.MaxLimit = 5;
  spin.setValue(0);
  EXPECT_EQ(spin.value(), 5);
}

}  // namespace
}  // namespace remont
