/*
 * Builds message texts by joining fixed wording with the caller's names, paths and counts. Russian
 * wording is converted from UTF-8 by Ansi, while file paths and the structure name go through
 * ShownName first. The functions share no state and only return the text; reporting it is up to
 * the caller.
 */
#include "interpreter/InterpreterMessages.h"

#include "support/CodePage.h"
#include "support/FileSystem.h"

namespace remont::messages {
namespace {

// Wording that cannot be converted becomes an empty string, so the message still carries its names
// and numbers.
std::string Ansi(const char* utf8) { return Utf8ToAnsi(utf8).value_or(""); }

}  // namespace

std::string NoData(const std::string& structName) {
  return Ansi("Нету данных в ") + ShownName(structName) + Ansi(". Это безусловно End...");
}

// Only the literals go through Ansi: name and type are joined as they come, so they must already
// be in the code page.
std::string UnknownType(const std::string& name, const std::string& type) {
  return Ansi("MakeObject. Объект ") + name + Ansi(" имеет неизвестный тип ") + type;
}

std::string FormObjectCount(int count) {
  return Ansi("LoadStructure. Структура должна содержать ровно один объект типа form, найдено: ") +
         std::to_string(count);
}

std::string NestedTooDeep(const std::string& name, int levels) {
  return Ansi("MakeObject. Объект ") + name + Ansi(" вложен глубже ") + std::to_string(levels) +
         Ansi(" уровней и не создан, как и всё, что в нём");
}

// The platform's own wording for component names.
std::string InvalidComponentName(const std::string& name) { return "'" + name + "' is not a valid component name"; }

std::string DuplicateComponentName(const std::string& name) { return "A component named " + name + " already exists"; }

// Plain ASCII wording has the same bytes in UTF-8 and in code page 1251, so it needs no Ansi.
std::string CannotOpenFile(const std::string& path) { return "Cannot open file \"" + ShownName(path) + "\""; }

std::string NotAPicture(const std::string& path) { return "Bitmap image is not valid: " + ShownName(path); }

std::string ThemeNotLoaded(const std::string& path) { return Ansi("Не найден файл ") + "\r\n" + ShownName(path); }

// Differs from ComponentNotFound only in its prefix, which tells the two lookups apart.
std::string ControlNotFound(const std::string& name) { return Ansi("GetControl. Не найден контрол: ") + name; }

std::string ComponentNotFound(const std::string& name) { return Ansi("GetComponent. Не найден контрол: ") + name; }

std::string CheckEnableControl(const std::string& checkBox) {
  return Ansi("Проверте параметр enable_control для чекьокса ") + checkBox;
}

}  // namespace remont::messages
