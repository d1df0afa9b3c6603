/*
 * Supplies the printing windows' texts: the Russian literals pass through Ansi from UTF-8 to the
 * code page, while plain ASCII ones are returned as they are.
 */
#include "printing/PrintTexts.h"

#include "support/CodePage.h"

namespace remont::print {
namespace {
// A text that cannot be converted becomes an empty string rather than an error.
std::string Ansi(const char* utf8) { return Utf8ToAnsi(utf8).value_or(""); }
}  // namespace

std::string PrintStructName() { return "struct_print.txt"; }
std::string PreviewCaption() { return Ansi("Предварительный просмотр"); }
std::string StatusCaption() { return Ansi("Статус"); }
std::string GoPageCaption() { return Ansi("Перейти на страницу"); }
std::string CancelCaption() { return Ansi("Отмена"); }
std::string OkCaption() { return "Ok"; }
std::string PrinterNotAvailable() { return Ansi("Принтер не доступен"); }
std::string PrinterNotFound() { return Ansi("Принтер не найден."); }
// The printer name is appended byte for byte, so it must already be in the same code page.
std::string SentToPrinter(const std::string& printer) { return Ansi("Отправлено на печать: ") + printer; }
std::string Formatting() { return Ansi("Форматирование"); }
// Ends in a space because the page number is appended directly.
std::string PageNumberPrefix() { return Ansi("Номер страницы "); }

const StringList& ZoomEntries() {
  // Built on the first call and shared afterwards; index 3 is 25% and index 11 is 400%.
  static const StringList entries{Ansi("Страница целиком"),
                                  Ansi("По ширине страницы"),
                                  Ansi("Вручную"),
                                  "25%",
                                  "50%",
                                  "75%",
                                  "100%",
                                  "125%",
                                  "150%",
                                  "200%",
                                  "300%",
                                  "400%"};
  return entries;
}

}  // namespace remont::print
