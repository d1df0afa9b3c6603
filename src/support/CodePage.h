#pragma once
// Text inside the system is code page 1251 bytes; these are the only conversions.
#include <optional>
#include <string>
#include <string_view>

namespace remont {

// Code page 1251 to UTF-16 and back. Characters the code page cannot hold become '?'
// unless the caller asks to know (lossless is then false).
std::u16string ToUtf16(std::string_view ansi);
// One byte of the code page as UTF-16, for callers that fill their own buffers.
char16_t AnsiToUnicode(char c);
std::string FromUtf16(std::u16string_view wide, bool* lossless = nullptr);

// File names on disk are UTF-8.
std::string AnsiToUtf8(std::string_view ansi);
// Empty optional when the text is not valid UTF-8 or holds a character outside code page 1251.
std::optional<std::string> Utf8ToAnsi(std::string_view utf8);

// The code page's own lower-case mapping: Latin and Cyrillic letters.
char AnsiLower(char c);
// The same mapping as a table of 256 bytes, for loops over long texts.
const char* AnsiLowerMap();
std::string AnsiLowerCase(std::string_view s);
// Object names, keys and commands: equal after AnsiLowerCase.
bool SameText(std::string_view a, std::string_view b);

// Only A..Z folded; some look-ups must leave every other byte as it is.
char LatinLower(char c);
std::string LatinLowerCase(std::string_view s);
bool SameTextLatin(std::string_view a, std::string_view b);

}  // namespace remont
