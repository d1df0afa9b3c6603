#pragma once
// What a screen keeps in the settings store under its window's "reg_dat" key: its
// window's position and its favourites; and the window's keys that say so, with its
// help topic.
#include <QPointer>
#include <QRect>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controls/SkinnedWindow.h"
#include "platform/SettingsStore.h"
#include "support/Text.h"

namespace remont {

class ScreenLookups;
class ScreenReports;

class ScreenSettings {
 public:
  ScreenSettings(SettingsStore& store, SkinnedWindow* window, ScreenLookups& lookups, ScreenReports& reports)
      : Store(store), Window(window), Lookups(lookups), Reports(reports) {}

  void ReadFavorite();
  // Writes the favourites; free lets the list go as well, when the screen does.
  void SaveFavorites(bool free);
  void SavePosition();
  void RestorePosition();
  // Values under SettingsPath in the settings store.
  void WriteReg(const std::string& name, const std::string& value);
  std::string ReadReg(const std::string& name);
  // Several values at once, as one write of the store; nothing without a path.
  void WriteRegs(const std::vector<SettingsChange>& changes);

  // A favourite entry is caption "=" target. True when the entry is among the
  // favourites now, added or there already; false when it was refused (and reported).
  bool AddFavorite(const std::string& entry);
  // True when a favourite of that target was there and went.
  bool DeleteFavorite(const std::string& target);
  // A pop menu that lists the favourites.
  void AddFavoriteMenu(const std::string& menu);
  const std::string& FavoriteMenuNames() const { return FavoriteMenus; }
  const std::optional<StringList>& FavoriteEntries() const { return Favorites; }

  // What the window's keys and commands set.
  void SetSavePosition(bool on) { SavePos = on; }
  bool SavesPosition() const { return SavePos; }
  void SetHelpId(std::string id) { HelpTopic = std::move(id); }
  const std::string& HelpId() const { return HelpTopic; }
  void SetSettingsPath(std::string path) { RegPath = std::move(path); }
  const std::string& SettingsPath() const { return RegPath; }
  // The page view whose reading place is kept for the next run: named by the command
  // that brings it back, which does so once.
  void KeepPlaceOf(std::string view) { PlaceView = std::move(view); }
  const std::string& KeptPlaceView() const { return PlaceView; }
  bool TakePlaceToRestore() { return !std::exchange(PlaceRestored, true); }

 private:
  SettingsStore& Store;
  QPointer<SkinnedWindow> Window;
  ScreenLookups& Lookups;
  ScreenReports& Reports;
  bool SavePos = false;
  std::string HelpTopic;
  std::string RegPath;
  std::string PlaceView;
  bool PlaceRestored = false;
  std::optional<StringList> Favorites;
  std::string FavoriteMenus;
  // The bounds the settings held, and what the screen it came back on left of them:
  // while the window keeps the fitted bounds, the user's own stay saved.
  QRect SavedBounds;
  QRect FittedBounds;
};

}  // namespace remont
