/*
 * Supplies the fixed wording of the picture views: the Russian literals are kept in UTF-8 and pass
 * through Ansi on their way out, while the plain ASCII filters and file names are returned as they
 * stand.
 */
#include "views/PictureTexts.h"

#include "archive/ArchiveMessages.h"
#include "support/CodePage.h"
#include "support/FileSystem.h"

namespace remont::pictures {
namespace {
// A text that cannot be converted comes out empty; no error reaches the caller.
std::string Ansi(const char* utf8) { return Utf8ToAnsi(utf8).value_or(""); }
}  // namespace

std::string ViewPicCaption() { return Ansi("Увеличенное изображение"); }
std::string PrintHint() { return Ansi("Печать"); }
std::string FullScreenHint() { return Ansi("Развернуть на весь экран"); }
std::string WindowedHint() { return Ansi("Свернуть в окно"); }
std::string CloseHint() { return Ansi("Закрыть"); }
std::string PrintUnavailable() { return Ansi("Печать недоступна"); }
std::string SaveFilter() { return "*.jpg|*.jpg|*.*|*.*"; }
std::string SaveExtension() { return ".jpg"; }
std::string WallpaperFileName() { return "wallp.bmp"; }
std::string CaptionExtension() { return ".cap"; }
std::string SaveFailed(const std::string& fileName) { return Ansi("Не удалось записать файл ") + fileName; }

// Twelve names give the count 12, ten lines and a closing "..."; exactly ten names give no dots,
// and an empty list gives a count of 0.
std::string PicturesNotFound(const std::vector<std::string>& names) {
  constexpr std::size_t kNamesShown = 10;
  if (names.size() == 1) return NotFoundText(names[0]);
  std::string text = Ansi("Не найдены файлы: ") + std::to_string(names.size());
  for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) text += "\r\n" + ShownName(names[i]);
  if (names.size() > kNamesShown) text += "\r\n...";
  return text;
}

}  // namespace remont::pictures
