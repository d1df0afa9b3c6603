#pragma once
// Shortcut codes as the platform encodes them: the virtual key in the low byte, Shift,
// Ctrl and Alt as flag bits above it. Their texts come from structure files.
#include <cstdint>
#include <string>
#include <string_view>

namespace remont {

using ShortCutCode = std::uint16_t;

constexpr ShortCutCode kShortCutShift = 0x2000;
constexpr ShortCutCode kShortCutCtrl = 0x4000;
constexpr ShortCutCode kShortCutAlt = 0x8000;

// "Ctrl+Alt+F5", "Shift+Del", "Q": modifier prefixes before a key name, ignoring case.
// Text that names no key gives 0, which no key produces.
ShortCutCode TextToShortCut(std::string_view text);
std::string ShortCutToText(ShortCutCode shortCut);

}  // namespace remont
