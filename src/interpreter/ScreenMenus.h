#pragma once
// A screen's pop menus: built from their sections, and history menus refilled each time
// they pop up.
#include <QPointer>
#include <string>

#include "controls/SkinnedWindow.h"

namespace remont {

class IniReader;
class PopupMenu;
class ScreenLookups;
class ScreenSettings;
class UserPrompts;

class ScreenMenus {
 public:
  ScreenMenus(SkinnedWindow* window, UserPrompts& prompts, ScreenLookups& lookups, ScreenSettings& settings)
      : Window(window), Prompts(prompts), Lookups(lookups), Settings(settings) {}

  // The menu's items and keys from its section of structure.
  void BuildMenu(PopupMenu* menu, const std::string& name, const IniReader& structure);
  // False when the menu shows no history.
  bool FillHistoryMenu(PopupMenu* menu);

 private:
  QPointer<SkinnedWindow> Window;
  UserPrompts& Prompts;
  ScreenLookups& Lookups;
  ScreenSettings& Settings;
};

}  // namespace remont
