// The values of structure-file keys: whole numbers, colours, switches, alignments and
// shortcut texts. Any text is read or refused with ConversionError, and what is read
// reads back the same from the text the program writes for it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "support/Errors.h"
#include "support/ShortCutText.h"
#include "support/Text.h"

namespace {

void CheckNumber(std::string_view text) {
  try {
    const int value = remont::StrToInt(text);
    Check(remont::StrToInt(std::to_string(value)) == value);
  } catch (const remont::ConversionError&) {
  }
}

void CheckColour(std::string_view text) {
  try {
    const remont::ColorCode colour = remont::ParseColor(text);
    Check(remont::StrToInt(std::to_string(colour)) == colour);
  } catch (const remont::ConversionError&) {
  }
}

void CheckShortCut(std::string_view text) {
  const remont::ShortCutCode code = remont::TextToShortCut(text);
  if (code == 0) return;
  Check((code & 0xFF) != 0 && (code & 0x1F00) == 0);
  Check(remont::TextToShortCut(remont::ShortCutToText(code)) == code);
}

// Every code the platform could store: its text, when it has one, names it again
// without the bits no text can carry.
void CheckShortCutCode(std::string_view text) {
  if (text.size() < 2) return;
  const auto code =
      static_cast<remont::ShortCutCode>(static_cast<unsigned char>(text[0]) << 8 | static_cast<unsigned char>(text[1]));
  const std::string written = remont::ShortCutToText(code);
  if (!written.empty()) Check(remont::TextToShortCut(written) == (code & 0xE0FF));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckNumber(text);
  CheckColour(text);
  CheckShortCut(text);
  CheckShortCutCode(text);
  const bool on = remont::ParseBool(text, true);
  Check(on == remont::ParseBool(text, true) && (on || !remont::ParseBool(text, false)));
  static_cast<void>(remont::ParseAlign(text));
  static_cast<void>(remont::ParseTextAlign(text));
  Check(remont::SwapRgb(text).size() == (text.size() < 6 ? text.size() : 6));
  return 0;
}
