/*
 * Shows a screen's error boxes while reports are on, with an empty heading once its window is
 * gone.
 */
#include "interpreter/ScreenReports.h"

#include "support/FileSystem.h"
#include "support/UserPrompts.h"

namespace remont {

void ScreenReports::ReportError(const std::string& message) {
  if (!On) return;
  Prompts.ShowError(Window ? ShownName(Window->StructName()) : std::string(), message);
}

}  // namespace remont
