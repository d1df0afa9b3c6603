/*
 * Builds the shell's texts anew on each call: Cyrillic literals pass through one conversion from
 * UTF-8, while plain ASCII ones are returned directly, their bytes being the same in both
 * encodings.
 */
#include "shell/ShellTexts.h"

#include "support/CodePage.h"

namespace remont::shell {
namespace {
// A conversion that yields no value becomes an empty string, so callers get a blank text and no
// error to handle.
std::string Ansi(const char* utf8) { return Utf8ToAnsi(utf8).value_or(""); }
}  // namespace

std::string ArchiveFileName() { return "interface.dat"; }
std::string MainStructName() { return "struct_main.txt"; }
std::string ShowStructName() { return "struct_show.txt"; }
std::string CompanionTitle() { return Ansi("Электросхема"); }
std::string CompanionSocketName() { return "remont-companion"; }
std::string InstanceLockName() { return Ansi("ТИРОН"); }
std::string MainCaption() { return Ansi("Ремонт"); }
std::string SearchCaption() { return Ansi("Поиск"); }
std::string SearchStructName() { return "struct_search.txt"; }
std::string ThesaurusStructName() { return "struct_tesaurus.txt"; }
std::string AboutStructName() { return "struct_about.txt"; }
std::string ThesaurusCaption() { return Ansi("Тезаурус"); }
std::string AboutCaption() { return "About"; }
std::string FindButtonCaption() { return Ansi("Искать"); }
std::string StopButtonCaption() { return Ansi("Стоп"); }
std::string EnterTextStatus() { return Ansi("Введите текст"); }
std::string TextNotFoundStatus() { return Ansi("Текст не найден"); }
// Only the two literals are converted; the file name goes in byte for byte, so it must already be
// in code page 1251 or the message mixes encodings.
std::string NoInstanceLock(const std::string& file) {
  return Ansi("Не удалось занять файл блокировки") + "\r\n" + file + "\r\n" +
         Ansi("Вторая копия программы не будет замечена.");
}

}  // namespace remont::shell
