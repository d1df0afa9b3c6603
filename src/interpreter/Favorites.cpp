// Favourites: at most 20 entries, newest first, each caption "=" target, shown in every
// favourite menu between its fixed and its "last" items and kept under the window's
// "reg_dat" key. They are written whenever they change, so that a program that is
// killed loses none.
#include "controls/PopupMenu.h"
#include "interpreter/CommandMessages.h"
#include "interpreter/ScreenLookups.h"
#include "interpreter/ScreenReports.h"
#include "interpreter/ScreenSettings.h"
#include "platform/SettingsStore.h"
#include "support/CodePage.h"

namespace remont {
namespace {

constexpr int kMaxFavorites = 20;

std::string ValueName(int n) { return "favorite_" + std::to_string(n); }

// Caption and target of an entry: all of it is the caption when it has no "=".
struct Entry {
  std::string Caption;
  std::string Target;
};
Entry Split(const std::string& entry) {
  std::string rest = entry;
  std::string caption = CutToken(rest, "=");
  return {caption, rest};
}

int FindEntry(const StringList& list, const std::string& entry) {
  for (size_t i = 0; i < list.size(); ++i)
    if (SameText(list[i], entry)) return int(i);
  return -1;
}

// The entry a target names: the first whose target it is, else the first that holds it.
int FindByTarget(const StringList& list, const std::string& target) {
  for (size_t i = 0; i < list.size(); ++i)
    if (SameText(Split(list[i]).Target, target)) return int(i);
  return FindInList(list, target, 0, nullptr, false);
}

template <class Each>
void ForEachMenu(const std::string& names, Each each) {
  std::string rest = names;
  while (!rest.empty()) {
    std::string name = CutToken(rest, ";");
    if (!each(name)) return;
  }
}

// One entry at the top of the list and of every favourite menu; false when nothing
// changed. An older entry with the same target goes, in step with the menu item of the
// same action that the new one replaces.
bool AddEntry(ScreenLookups& lookups, ScreenReports& reports, std::optional<StringList>& favorites,
              const std::string& menus, const std::string& entry) {
  if (menus.empty()) {
    reports.ReportError(messages::NoFavoriteMenu());
    return false;
  }
  if (!favorites) favorites.emplace();
  StringList& list = *favorites;
  if (FindEntry(list, entry) >= 0) return false;
  const Entry parts = Split(entry);
  for (size_t i = 0; i < list.size(); ++i)
    if (SameText(Split(list[i]).Target, parts.Target)) {
      list.erase(list.begin() + std::ptrdiff_t(i));
      break;
    }
  list.insert(list.begin(), entry);
  if (list.size() > size_t(kMaxFavorites)) list.pop_back();

  ForEachMenu(menus, [&](const std::string& name) {
    PopupMenu* menu = lookups.Get<PopupMenu>(name);
    if (!menu) return true;
    if (menu->GlobAction.empty()) {
      reports.ReportError(messages::NoGlobAction(name));
      return false;
    }
    std::string action = menu->GlobAction == "nil" ? parts.Target : FillAction(menu->GlobAction, parts.Target, true);
    menu->DeleteByAction(action);
    menu->InsertItem(menu->FixedCount, parts.Caption, "", action)->Target = parts.Target;
    if (menu->ItemCount() > menu->FixedCount + menu->LastCount + kMaxFavorites)
      menu->DeleteAt(menu->ItemCount() - menu->LastCount - 1);
    return true;
  });
  return true;
}

}  // namespace

bool ScreenSettings::AddFavorite(const std::string& entry) {
  if (Favorites && FindEntry(*Favorites, entry) >= 0) return true;
  if (!AddEntry(Lookups, Reports, Favorites, FavoriteMenus, entry)) return false;
  if (!RegPath.empty()) SaveFavorites(false);
  return true;
}

void ScreenSettings::AddFavoriteMenu(const std::string& menu) {
  if (!FavoriteMenus.empty()) FavoriteMenus += ";";
  FavoriteMenus += menu;
}

bool ScreenSettings::DeleteFavorite(const std::string& target) {
  if (!Favorites) return false;
  int index = FindByTarget(*Favorites, target);
  if (index < 0) return false;
  Favorites->erase(Favorites->begin() + index);
  ForEachMenu(FavoriteMenus, [&](const std::string& name) {
    if (PopupMenu* menu = Lookups.Get<PopupMenu>(name)) menu->DeleteByTarget(target);
    return true;
  });
  if (!RegPath.empty()) SaveFavorites(false);
  return true;
}

// From the oldest to the newest, so the newest ends at the top again.
void ScreenSettings::ReadFavorite() {
  if (FavoriteMenus.empty()) return;
  if (RegPath.empty()) {
    Reports.ReportError(messages::NoRegPathToRead());
    return;
  }
  for (int n = kMaxFavorites; n >= 0; --n) {
    std::optional<std::string> entry = Store.Read(RegPath, ValueName(n));
    if (entry && !entry->empty()) AddEntry(Lookups, Reports, Favorites, FavoriteMenus, *entry);
  }
}

// The whole list is one change of the stored values, so that a program killed while it
// saves keeps the list before or after it. Values past the last entry are removed, so
// that a shorter list reads back as it is.
void ScreenSettings::SaveFavorites(bool free) {
  if (!Favorites) return;
  if (RegPath.empty()) {
    Reports.ReportError(messages::NoRegPathToWrite());
  } else {
    const int count = int(Favorites->size());
    std::vector<SettingsChange> changes;
    changes.reserve(size_t(kMaxFavorites));
    for (int k = 0; k < count; ++k) changes.push_back({ValueName(k), (*Favorites)[size_t(k)]});
    if (count < kMaxFavorites && Store.Exists(RegPath, ValueName(count)))
      for (int n = count; n < kMaxFavorites; ++n) changes.push_back({ValueName(n), std::nullopt});
    Store.Apply(RegPath, changes);
  }
  if (free) Favorites.reset();
}

}  // namespace remont
