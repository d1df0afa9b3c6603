#include "platform/NightPreference.h"

#include <QGuiApplication>
#include <QPalette>

#include "platform/SettingsStore.h"

namespace remont {
namespace {

// The program's own settings, not a manual's: the look is the user's, in every manual.
constexpr const char* kViewerKey = "Software\\remont\\Viewer";
constexpr const char* kNightName = "night_look";

}  // namespace

bool DesktopPrefersDark() {
  if (qEnvironmentVariable("GTK_THEME").endsWith(QLatin1String(":dark"), Qt::CaseInsensitive)) return true;
  return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

bool StartNightLook(const SettingsStore& settings) {
  const std::optional<std::string> saved = settings.Read(kViewerKey, kNightName);
  return saved ? *saved == "1" : DesktopPrefersDark();
}

void SaveNightLook(SettingsStore& settings, bool on) { settings.Write(kViewerKey, kNightName, on ? "1" : "0"); }

}  // namespace remont
