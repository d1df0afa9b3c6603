/*
 * Keeps one ThemeLink per theme file name. LoadSkin and FindSkin both reduce their argument with
 * ThemeFileName before comparing, so the folder plays no part in a match.
 */
#include "controls/LoadedThemes.h"

#include "support/CodePage.h"

namespace remont {

// "skins\blue.qss" gives "blue.qss"; a path ending in a separator gives an empty name.
std::string ThemeFileName(const std::string& path) {
  size_t cut = path.find_last_of("\\/:");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

LoadedThemes::LoadedThemes(QWidget* window, ThemeReader reader) : Window(window), Reader(std::move(reader)) {}

LoadedThemes::~LoadedThemes() {
  // A link already destroyed elsewhere reads as null here, and deleting null does nothing.
  for (AExEngine& e : Entries) delete e.link.data();
}

bool LoadedThemes::LoadSkin(const std::string& path) {
  if (path.empty()) return false;
  std::string name = ThemeFileName(path);
  for (const AExEngine& e : Entries)
    if (SameTextLatin(e.name, name)) return false;
  auto* link = new ThemeLink(Window.data(), Reader);
  link->SetThemeFile(path);
  Entries.push_back({name, link});
  return true;
}

ThemeLink* LoadedThemes::FindSkin(const std::string& name) const {
  std::string file = ThemeFileName(name);
  for (const AExEngine& e : Entries)
    if (SameTextLatin(e.name, file)) return e.link.data();
  return nullptr;
}

}  // namespace remont
