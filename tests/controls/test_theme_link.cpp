// Theme objects and type words: a style sheet selects a control, and what the control is
// made of, by the control's theme object and its type word.
#include <gtest/gtest.h>

#include <QFrame>

#include "controls/PageStack.h"
#include "controls/SkinnedWindow.h"
#include "controls/ThemeLink.h"
#include "controls/WindowCaption.h"

namespace remont {
namespace {

// A control with a part made in its constructor, as a scroll box makes its client or a
// combo box its edit line: the part is polished before the control has its object.
class ControlWithPart : public QFrame {
 public:
  explicit ControlWithPart(QWidget* parent) : QFrame(parent), Part(new QWidget(this)) {
    Part->setObjectName("part");
    Part->ensurePolished();
  }
  QWidget* Part;
};

TEST(ThemeObjectTest, RulesOnTheObjectReachThePartsMadeBeforeIt) {
  QWidget window;
  window.setStyleSheet(
      "QFrame[themeObject=\"warm\"] QWidget#part { background-color: #ff0000; }"
      "QFrame[themeObject=\"cold\"] QWidget#part { background-color: #0000ff; }");
  auto* control = new ControlWithPart(&window);
  window.ensurePolished();
  const struct {
    const char* Object;
    QColor Part;
  } steps[] = {{"warm", QColor(255, 0, 0)}, {"cold", QColor(0, 0, 255)}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Object);
    SetThemeObject(control, step.Object);
    EXPECT_EQ(ThemeObjectOf(control), step.Object);
    EXPECT_EQ(control->Part->palette().color(QPalette::Window), step.Part);
  }
}

// The type word reaches a control and its parts whether they were polished before it
// (a window shown already) or not (set before the first polish).
TEST(ObjectTypeTest, RulesOnTheTypeReachAControlPolishedBeforeOrAfter) {
  for (const bool polishedFirst : {true, false}) {
    SCOPED_TRACE(polishedFirst ? "polished first" : "set first");
    QWidget window;
    window.setStyleSheet(
        "[objectType=\"panel\"] { color: #00ff00; }"
        "[objectType=\"panel\"] QWidget#part { background-color: #ff0000; }");
    auto* control = new ControlWithPart(&window);
    if (polishedFirst) control->ensurePolished();
    SetObjectType(control, "panel");
    control->ensurePolished();
    EXPECT_EQ(ObjectTypeOf(control), "panel");
    EXPECT_EQ(control->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(control->Part->palette().color(QPalette::Window), QColor(255, 0, 0));
  }
}

// The window and the parts no structure file names carry their fixed words from the start.
TEST(ObjectTypeTest, TheWindowItsCaptionAndItsPagesCarryFixedWords) {
  SkinnedWindow window;
  EXPECT_EQ(ObjectTypeOf(&window), kWindowObjectType);
  auto* caption = window.findChild<WindowCaption*>();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(ObjectTypeOf(caption), kCaptionObjectType);
  auto* pages = new PageStack(&window);
  EXPECT_EQ(ObjectTypeOf(pages->AddPage("p")), kPageObjectType);
}

}  // namespace
}  // namespace remont
