#pragma once
// The shell's fixed names and texts, in code page 1251.
#include <string>

namespace remont::shell {

std::string ArchiveFileName();      // "interface.dat"
std::string MainStructName();       // "struct_main.txt"
std::string ShowStructName();       // "struct_show.txt"
std::string CompanionTitle();       // "Электросхема"
std::string CompanionSocketName();  // "remont-companion", in the runtime folder
std::string InstanceLockName();     // "ТИРОН"
std::string MainCaption();          // "Ремонт"
std::string SearchCaption();        // "Поиск"
std::string SearchStructName();     // "struct_search.txt"
std::string ThesaurusStructName();  // "struct_tesaurus.txt"
std::string AboutStructName();      // "struct_about.txt"
std::string ThesaurusCaption();     // "Тезаурус"
std::string AboutCaption();         // "About"
std::string FindButtonCaption();    // "Искать"
std::string StopButtonCaption();    // "Стоп"
std::string EnterTextStatus();      // "Введите текст"
std::string TextNotFoundStatus();   // "Текст не найден"
// "Не удалось занять файл блокировки" + line break + file + line break +
// "Вторая копия программы не будет замечена."
std::string NoInstanceLock(const std::string& file);

}  // namespace remont::shell
