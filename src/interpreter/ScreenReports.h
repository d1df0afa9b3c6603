#pragma once
// The error boxes of one screen, headed by its structure file's name; off while misses
// are expected (QuietReports).
#include <QPointer>
#include <string>

#include "controls/SkinnedWindow.h"

namespace remont {

class UserPrompts;

class ScreenReports {
 public:
  ScreenReports(UserPrompts& prompts, SkinnedWindow* window) : Prompts(prompts), Window(window) {}
  // An error box headed by the structure file's name, unless reports are off.
  void ReportError(const std::string& message);
  bool ReportsErrors() const { return On; }
  void SetReportErrors(bool on) { On = on; }

 private:
  UserPrompts& Prompts;
  QPointer<SkinnedWindow> Window;
  bool On = true;
};

}  // namespace remont
