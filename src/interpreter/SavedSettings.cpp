// Favourites and the saved window position under the window's "reg_dat" key. The
// favourite menus arrive with the pop menus; until a menu asks for favourites there
// is nothing to read or write.
#include "interpreter/TSkStract.h"

namespace remont {

void TSkStract::ReadFavorite() {
  if (FavoriteMenus.empty()) return;
}

void TSkStract::SaveFavorites(bool free) {
  if (!Favorites) return;
  if (free) Favorites.reset();
}

void TSkStract::SavePosition() {}

void TSkStract::RestorePosition() {}

}  // namespace remont
