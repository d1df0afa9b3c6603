#pragma once
// What the platform services tell the user, in code page 1251.
#include <string>

namespace remont::platform {

// "Не удалось сохранить настройки в файл" + line break + file.
std::string SettingsNotSaved(const std::string& file);

}  // namespace remont::platform
