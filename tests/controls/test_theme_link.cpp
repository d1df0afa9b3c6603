// Theme objects: a style sheet selects a control, and what the control is made of, by the
// control's theme object.
#include <gtest/gtest.h>

#include <QFrame>

#include "controls/ThemeLink.h"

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

}  // namespace
}  // namespace remont
