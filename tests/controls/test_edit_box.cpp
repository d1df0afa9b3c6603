// Digits-only edit boxes: the typing rules, the number they hold and the minimum that one
// box passes on to another.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "controls/LineEdit.h"

namespace remont {
namespace {

// Makes digits-only or plain boxes as children of one parent widget, which deletes them, so tests
// may create as many as they like and free none.
class LineEditTest : public ::testing::Test {
 protected:
  LineEdit* Box(bool onlyNumber, const char* text = "") {
    auto* box = new LineEdit(&Parent);
    box->OnlyNumber = onlyNumber;
    box->setText(QString::fromUtf8(text));
    return box;
  }
  QWidget Parent;
};

struct KeyCase {
  const char* Name;
  bool OnlyNumber;
  // Typing happens at this position in the text "12".
  int CursorAt;  // -1: whole text selected
  Qt::Key Key;
  const char* Expected;
};

// A digits-only box refuses letters, space and even Backspace, while Delete and typing over a
// selection still work. Text can therefore be removed, but not with the key most users try first.
TEST_F(LineEditTest, TypingRules) {
  const KeyCase cases[] = {
      {"letter dropped", true, 2, Qt::Key_A, "12"},
      {"backspace dropped", true, 2, Qt::Key_Backspace, "12"},
      {"space dropped", true, 2, Qt::Key_Space, "12"},
      {"digit typed", true, 2, Qt::Key_3, "123"},
      {"delete works", true, 0, Qt::Key_Delete, "2"},
      {"typing over a selection", true, -1, Qt::Key_7, "7"},
      {"plain box takes a letter", false, 2, Qt::Key_A, "12a"},
      {"plain box takes backspace", false, 2, Qt::Key_Backspace, "1"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.Name);
    LineEdit* box = Box(c.OnlyNumber, "12");
    if (c.CursorAt < 0)
      box->selectAll();
    else
      box->setCursorPosition(c.CursorAt);
    QTest::keyClick(box, c.Key);
    EXPECT_EQ(box->text(), QString::fromUtf8(c.Expected));
  }
}

TEST_F(LineEditTest, NumberValue) {
  // setText gets past the typing rules, so such a box can hold "abc", which counts as 0. The
  // eleven nines do not fit an int and give 0 as well. A plain box answers 0 even for "5".
  const struct {
    bool OnlyNumber;
    const char* Text;
    int Expected;
  } cases[] = {{true, "", 0}, {true, "abc", 0}, {true, "007", 7}, {true, "99999999999", 0}, {false, "5", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(Box(c.OnlyNumber, c.Text)->NumberValue(), c.Expected);
  }
}

TEST_F(LineEditTest, LinkedBoxNeverShowsLessThanTheFirst) {
  LineEdit* first = Box(true);
  LineEdit* second = Box(true, "5");
  first->SetMinLink(second);
  ASSERT_EQ(first->MinLink(), second);

  // Each key passes the number on at once: after "1" the second box keeps its 5, after "12" it is
  // raised to 12.
  QTest::keyClicks(first, "12");
  EXPECT_EQ(second->text(), "12");
  EXPECT_EQ(second->MinValue, 12);

  second->selectAll();
  // The 9 replaces the selected text and stands there until the key goes up; then 12 returns.
  QTest::keyClicks(second, "9");  // below the minimum: corrected when the key is released
  EXPECT_EQ(second->text(), "12");
  second->SetNumberValue(20);
  EXPECT_EQ(second->text(), "20");
  first->SetNumberValue(3);  // a lower first box leaves the second where it is
  EXPECT_EQ(second->text(), "20");
}

TEST_F(LineEditTest, OnlyADigitsOnlyBoxCanBeLinked) {
  LineEdit* box = Box(true);
  // A plain box is refused as a target and the link stays null, so no error has to be handled.
  box->SetMinLink(Box(false));
  EXPECT_EQ(box->MinLink(), nullptr);
  box->SetMinLink(nullptr);
  EXPECT_EQ(box->MinLink(), nullptr);
}

TEST_F(LineEditTest, LinksBothWaysSettle) {
  LineEdit* a = Box(true, "1");
  LineEdit* b = Box(true, "1");
  a->SetMinLink(b);
  b->SetMinLink(a);
  // The 8 goes to b, and b passes it back to a. There it raises nothing more, which ends the
  // round; without that stop the two would call each other forever.
  a->SetNumberValue(8);
  EXPECT_EQ(b->text(), "8");
  EXPECT_EQ(a->text(), "8");
}

TEST_F(LineEditTest, SetMinValueRaisesOnlyALowerNumber) {
  LineEdit* box = Box(true, "30");
  // 10 is below the present 30 and changes nothing; only the 40 afterwards lifts the text.
  box->SetMinValue(10);
  EXPECT_EQ(box->text(), "30");
  box->SetMinValue(40);
  EXPECT_EQ(box->text(), "40");
}

TEST_F(LineEditTest, EveryKeyIsReportedEvenWhenItIsDropped) {
  LineEdit* box = Box(true, "4");
  // The signal comes before or despite the filtering, so a window can react to Return although the
  // box itself takes only digits.
  QSignalSpy keys(box, &LineEdit::KeyDown);
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClick(box, Qt::Key_A);
  ASSERT_EQ(keys.count(), 2);
  EXPECT_EQ(keys[0][0].toInt(), int(Qt::Key_Return));
  EXPECT_EQ(box->text(), "4");
}

}  // namespace
}  // namespace remont
