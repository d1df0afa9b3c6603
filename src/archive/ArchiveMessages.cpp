/*
 * Builds the archive's messages. The fixed texts are converted on the first call and kept in
 * function statics, so the returned references stay valid; the texts with a name are put together
 * anew on each call.
 */
#include "archive/ArchiveMessages.h"

#include "support/CodePage.h"
#include "support/FileSystem.h"

namespace remont {
namespace {

// The texts are written here in UTF-8 and converted once.
std::string Ansi(std::string_view utf8) { return Utf8ToAnsi(utf8).value_or(std::string(utf8)); }

}  // namespace

const std::string& BadSignatureText() {
  static const std::string text = Ansi("Неверная сигнатура архива");
  return text;
}

const std::string& ArchiveInitFailedText() {
  static const std::string text = Ansi("Ошибка иницилизации архива");
  return text;
}

std::string NotFoundText(std::string_view name) {
  static const std::string prefix = Ansi("Не найден файл ");
  return prefix + "\r\n" + ShownName(name);
}

// The error text goes in unconverted, so it must already be in the code page.
std::string DamagedPictureText(std::string_view name, std::string_view error) {
  return std::string(error) + ": " + ShownName(name);
}

}  // namespace remont
