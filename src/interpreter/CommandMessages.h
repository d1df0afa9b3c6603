#pragma once
// The texts of the dispatcher, the menus and the favourites, in code page 1251.
#include <string>

namespace remont::messages {

std::string MenuNeedsItems(const std::string& menu);
std::string NoFavoriteMenu();
std::string NoGlobAction(const std::string& menu);
std::string NoRegPathToRead();
std::string NoRegPathToWrite();
std::string MenuAnchorNotFound(const std::string& name);
std::string FileNotFound(const std::string& path);
// The notes that follow a change of the favourites.
std::string FavoriteAdded(const std::string& caption);
std::string FavoriteDeleted(const std::string& caption);
std::string NotAFavorite(const std::string& caption);

}  // namespace remont::messages
