/*
 * Holds one theme link for each file name loaded. Loading and finding both compare only the name
 * after the last separator, so the same name in two folders counts as one theme.
 */
#include "controls/TSkSkin.h"

#include "support/CodePage.h"

namespace remont {

std::string ThemeFileName(const std::string& path) {
  size_t cut = path.find_last_of("\\/:");
  // Both "skins/main.x" and "C:main.x" give "main.x".
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

TSkSkin::TSkSkin(QWidget* window, ThemeReader reader) : Window(window), Reader(std::move(reader)) {}

TSkSkin::~TSkSkin() {
  // A link already deleted elsewhere reads as null here, and deleting null does nothing.
  for (AExEngine& e : Entries) delete e.link.data();
}

bool TSkSkin::LoadSkin(const std::string& path) {
  if (path.empty()) return false;
  std::string name = ThemeFileName(path);
  for (const AExEngine& e : Entries)
    if (SameTextLatin(e.name, name)) return false;
  auto* link = new TThemeLink(Window.data(), Reader);
  link->SetThemeFile(path);
  Entries.push_back({name, link});
  return true;
}

TThemeLink* TSkSkin::FindSkin(const std::string& name) const {
  std::string file = ThemeFileName(name);
  for (const AExEngine& e : Entries)
    if (SameTextLatin(e.name, file)) return e.link.data();
  return nullptr;
}

}  // namespace remont
