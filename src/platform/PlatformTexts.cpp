/*
 * Converts the UTF-8 literal to code page 1251; file is appended unconverted, so callers pass it
 * already converted.
 */
#include "platform/PlatformTexts.h"

#include "support/CodePage.h"

namespace remont::platform {
namespace {

std::string Ansi(const char* utf8) { return Utf8ToAnsi(utf8).value_or(""); }

}  // namespace

std::string SettingsNotSaved(const std::string& file) {
  return Ansi("Не удалось сохранить настройки в файл") + "\r\n" + file;
}

}  // namespace remont::platform
