// ScreenSettings: values under the window's "reg_dat" key, and the window position saved there as
// "pos_" and the window's name: top;left;width;height;maximized.
#include "interpreter/ScreenSettings.h"
#include "controls/ControlPlacement.h"
#include "controls/WindowFrame.h"
#include "interpreter/CommandMessages.h"
#include "interpreter/ScreenReports.h"
#include "platform/QtText.h"
#include "platform/SettingsStore.h"

namespace remont {
namespace {

std::string PositionName(const SkinnedWindow& window) { return "pos_" + ToAnsi(window.objectName()); }

}  // namespace

void ScreenSettings::WriteReg(const std::string& name, const std::string& value) {
  if (RegPath.empty()) {
    Reports.ReportError(messages::NoRegPathToWrite());
    return;
  }
  Store.Write(RegPath, name, value);
}

std::string ScreenSettings::ReadReg(const std::string& name) {
  if (RegPath.empty()) {
    Reports.ReportError(messages::NoRegPathToWrite());
    return {};
  }
  return Store.Read(RegPath, name).value_or("");
}

void ScreenSettings::WriteRegs(const std::vector<SettingsChange>& changes) {
  if (!RegPath.empty()) Store.Apply(RegPath, changes);
}

void ScreenSettings::SavePosition() {
  SkinnedWindow* window = Window.data();
  // A window off every screen would come back out of reach: its last good place stays.
  if (!window || !OnSomeScreen(window->geometry())) return;
  const bool maximized = window->Skin()->WindowState() == FrameWindowState::Maximized;
  const QRect b = !maximized && window->geometry() == FittedBounds ? SavedBounds : window->geometry();
  WriteReg(PositionName(*window), std::to_string(b.y()) + ";" + std::to_string(b.x()) + ";" +
                                      std::to_string(b.width()) + ";" + std::to_string(b.height()) + ";" +
                                      (maximized ? "1" : "0"));
}

// The window comes back where it was, as large as it was, maximized when it was; inside
// the work area of the screen it comes back on, which may be smaller or scaled.
void ScreenSettings::RestorePosition() {
  SkinnedWindow* window = Window.data();
  if (!window) return;
  std::string rest = ReadReg(PositionName(*window));
  std::string parts[5];
  for (std::string& part : parts) part = CutToken(rest, ";");
  for (int i = 0; i < 4; ++i)
    if (parts[i].empty()) return;
  int top = StrToInt(parts[0]);
  int left = StrToInt(parts[1]);
  int width = StrToInt(parts[2]);
  int height = StrToInt(parts[3]);
  if (width > 0 && height > 0) {
    // A position saved on a screen that is gone would put the window out of reach.
    QRect bounds(ClampPosition(left), ClampPosition(top), ClampExtent(width), ClampExtent(height));
    if (!OnSomeScreen(bounds)) bounds.moveTopLeft(window->pos());
    SavedBounds = bounds;
    FittedBounds = FitInWorkArea(bounds);
    SetBounds(window, FittedBounds);
    FittedBounds = window->geometry();
  }
  if (parts[4] == "1") window->Skin()->SetWindowState(FrameWindowState::Maximized);
}

}  // namespace remont
