#pragma once
// Whether the night look is on at start: as the user left it, else as the desktop
// prefers. Qt 6.4 tells no colour scheme, so the desktop's word is its GTK theme's
// ":dark" variant or a dark platform palette.
#include <string>

namespace remont {

class SettingsStore;

bool DesktopPrefersDark();
bool StartNightLook(const SettingsStore& settings);
void SaveNightLook(SettingsStore& settings, bool on);

}  // namespace remont
