#pragma once
// Shortcut codes as the platform encodes them: the virtual key in the low byte, Shift,
// Ctrl and Alt as flag bits above it.
#include <QKeyCombination>
#include <cstdint>
#include <string>
#include <string_view>

namespace remont {

using TShortCut = std::uint16_t;

constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

// "Ctrl+Alt+F5", "Shift+Del", "Q": modifier prefixes before a key name, ignoring case.
// Text that names no key gives 0, which no key produces.
TShortCut TextToShortCut(std::string_view text);
std::string ShortCutToText(TShortCut shortCut);

// The virtual key of a Qt key; 0 for keys that have none.
int VirtualKey(int qtKey);
TShortCut ShortCutOf(int virtualKey, Qt::KeyboardModifiers modifiers);

}  // namespace remont
