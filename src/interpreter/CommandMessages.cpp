/*
 * Builds message texts by converting each literal from UTF-8 to the ANSI code page and joining it
 * with names or captions as they come, so those must already be in that code page. No state is
 * kept, and the functions can be called in any order.
 */
#include "interpreter/CommandMessages.h"

#include "support/CodePage.h"
#include "support/FileSystem.h"

namespace remont::messages {
namespace {

// A literal that cannot be converted becomes empty, so the message loses that piece but is still
// returned.
std::string Ansi(const char* utf8) { return Utf8ToAnsi(utf8).value_or(""); }

}  // namespace

// The key names are plain ASCII and need no conversion.
std::string MenuNeedsItems(const std::string& menu) {
  return Ansi("Для меню ") + menu + Ansi(" надо указать все параметры:") + "\r\n" + "Caption, Action " +
         Ansi("и можно Key");
}

std::string NoFavoriteMenu() { return Ansi("AddFavorite. Укажите меню которое хранит избранное (favorite)"); }

std::string NoGlobAction(const std::string& menu) {
  return menu + Ansi(".AddFavorite. Пропишите в меню glob_action для работы избранного");
}

std::string NoRegPathToRead() { return Ansi("ReadFavorite. Укажите путь в реестре (reg_dat для form)"); }

std::string NoRegPathToWrite() { return Ansi("WriteReg. Укажите путь в реестре (reg_dat для form)"); }

std::string MenuAnchorNotFound(const std::string& name) { return Ansi("menu_show. Не найден контрол ") + name; }

// The path goes through ShownName first, unlike the menu names and captions, which are joined as
// given.
std::string FileNotFound(const std::string& path) { return Ansi("Не найден файл ") + "\r\n" + ShownName(path); }

std::string FavoriteAdded(const std::string& caption) { return Ansi("В избранном: ") + caption; }
std::string FavoriteDeleted(const std::string& caption) { return Ansi("Удалено из избранного: ") + caption; }
std::string NotAFavorite(const std::string& caption) { return Ansi("Нет в избранном: ") + caption; }

}  // namespace remont::messages
