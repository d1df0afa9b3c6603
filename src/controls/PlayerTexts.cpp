/*
 * Builds the players' messages by joining fixed Russian wording, converted from UTF-8, with names,
 * numbers and reasons the caller gives. Those arguments are not converted here, so they must
 * already be in the ANSI code page. Wording held in a static is converted on first use only.
 */
#include "controls/PlayerTexts.h"

#include "support/CodePage.h"
#include "support/FileSystem.h"

namespace remont::players {
namespace {

// The texts are written here in UTF-8 and converted once.
std::string Ansi(std::string_view utf8) { return Utf8ToAnsi(utf8).value_or(std::string(utf8)); }

}  // namespace

std::string MovieNotFound(const std::string& name) {
  static const std::string prefix = Ansi("Не найден файл ");
  return prefix + name;
}

std::string MovieRejected(const std::string& name, const std::string& reason) {
  static const std::string prefix = Ansi("Файл не открыт как ролик Flash: ");
  return prefix + ShownName(name) + "\r\n" + reason;
}

std::string NoSoundOutput() { return Ansi("Звук не слышен: в системе нет звукового вывода"); }
std::string TooManyFrameCalls(const std::string& name, int frame, std::size_t calls, std::size_t run) {
  // Frames count from 0 in the caller and from 1 in this message: frame 0 is told as 1.
  return ShownName(name) + "\r\n" + Ansi("Кадр ") + std::to_string(frame + 1) + Ansi(" вызывает команд: ") +
         std::to_string(calls) + Ansi("; выполнены первые ") + std::to_string(run);
}

std::string MediaNotOpened(const std::string& name, const std::string& serviceError) {
  static const std::string prefix = Ansi("Не удалось открыть файл мультимедиа: ");
  return prefix + ShownName(name) + "\r\n" + serviceError;
}

std::string FrameLine(int frame, int total) {
  static const std::string word = Ansi("Кадр "), of = Ansi(" из ");
  // The frame is printed as given, without the added 1 of TooManyFrameCalls.
  return word + std::to_string(frame) + of + std::to_string(total);
}

std::string NoMovieLine() {
  static const std::string text = Ansi("Ролик не загружен");
  return text;
}

}  // namespace remont::players
