/*
 * Supplies fixed captions, hints, messages and file name parts, converting the Russian ones from
 * UTF-8 to the ANSI code page on each call.
 */
#include "views/PictureTexts.h"

#include "support/CodePage.h"

namespace remont::pictures {
namespace {
// A text that can't be converted comes back empty, so callers get no error.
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
// The file name is appended unconverted, so it must already be in the ANSI code page.
std::string SaveFailed(const std::string& fileName) { return Ansi("Не удалось записать файл ") + fileName; }

}  // namespace remont::pictures
