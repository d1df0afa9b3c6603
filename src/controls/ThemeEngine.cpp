/*
 * Puts a theme's style sheet on the attached widget; SetThemeFile and Attach may come in either
 * order, since Apply waits for both.
 */
#include "controls/ThemeEngine.h"

#include "controls/ThemeLink.h"

namespace remont {

ThemeEngine::ThemeEngine(QWidget* window) : QObject(window) {}

void ThemeEngine::SetThemeFile(const ThemeLink& link) {
  File = link.ThemeFile();
  Sheet = link.StyleSheet();
  Apply();
}

void ThemeEngine::Attach(QWidget* target) {
  Target = target;
  Apply();
}

void ThemeEngine::Apply() {
  if (Target && !Sheet.isEmpty()) Target->setStyleSheet(Sheet);
}

}  // namespace remont
