/*
 * Holds a theme's style sheet and a target widget, which may be set in either order; the sheet is
 * applied once both are there.
 */
#include "controls/TThemeEngine.h"

#include "controls/TThemeLink.h"

namespace remont {

TThemeEngine::TThemeEngine(QWidget* window) : QObject(window) {}

void TThemeEngine::SetThemeFile(const TThemeLink& link) {
  File = link.ThemeFile();
  Sheet = link.StyleSheet();
  Apply();
}

void TThemeEngine::Attach(QWidget* target) {
  Target = target;
  Apply();
}

void TThemeEngine::Apply() {
  if (Target && !Sheet.isEmpty()) Target->setStyleSheet(Sheet);
}

}  // namespace remont
