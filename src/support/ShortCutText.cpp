/*
 * Translates shortcut texts into codes and back through one source of names, KeyName, so reading
 * and writing agree on the keys. Reading strips modifier prefixes into flag bits, then tries the
 * codes from 8 to 255 until a name matches the rest. Writing looks up the low byte and puts the
 * prefixes of the set flags before its name.
 */
#include "support/ShortCutText.h"

#include <array>

#include "support/CodePage.h"

namespace remont {
namespace {

struct NamedKey {
  const char* Name;
  int Vk;
};

// The key names the platform's shortcut texts use.
constexpr std::array<NamedKey, 16> kKeyNames{{
    {"BkSp", 0x08},
    {"Tab", 0x09},
    {"Esc", 0x1B},
    {"Enter", 0x0D},
    {"Space", 0x20},
    {"PgUp", 0x21},
    {"PgDn", 0x22},
    {"End", 0x23},
    {"Home", 0x24},
    {"Left", 0x25},
    {"Up", 0x26},
    {"Right", 0x27},
    {"Down", 0x28},
    {"Ins", 0x2D},
    {"Del", 0x2E},
    {"Num +", 0x6B},
}};

struct Modifier {
  const char* Prefix;
  ShortCutCode Flag;
};
constexpr std::array<Modifier, 3> kModifiers{
    {{"Shift+", kShortCutShift}, {"Ctrl+", kShortCutCtrl}, {"Alt+", kShortCutAlt}}};

std::string KeyName(int vk) {
  for (const NamedKey& k : kKeyNames)
    if (k.Vk == vk) return k.Name;
  if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return std::string(1, char(vk));
  // 0x70 is F1 and 0x87 is F24: 0x74 gives 0x74 - 0x70 + 1 = 5, so "F5".
  if (vk >= 0x70 && vk <= 0x87) return "F" + std::to_string(vk - 0x70 + 1);
  return {};
}

}  // namespace

ShortCutCode TextToShortCut(std::string_view text) {
  std::string rest(text);
  ShortCutCode flags = 0;
  // Passes repeat until no prefix is found, so their order does not matter: "Alt+Ctrl+F5" gives
  // 0x8000 | 0x4000 | 0x74 = 0xC074, which ShortCutToText writes as "Ctrl+Alt+F5".
  for (bool found = true; found;) {
    found = false;
    for (const Modifier& m : kModifiers) {
      std::string_view p = m.Prefix;
      if (rest.size() >= p.size() && SameTextLatin(std::string_view(rest).substr(0, p.size()), p)) {
        flags |= m.Flag;
        rest.erase(0, p.size());
        found = true;
      }
    }
  }
  if (rest.empty()) return 0;
  for (int vk = 0x08; vk <= 0xFF; ++vk) {
    std::string name = KeyName(vk);
    if (!name.empty() && SameTextLatin(name, rest)) return ShortCutCode(flags | vk);
  }
  return 0;
}

std::string ShortCutToText(ShortCutCode shortCut) {
  std::string name = KeyName(shortCut & 0xFF);
  if (name.empty()) return {};
  std::string text;
  for (const Modifier& m : kModifiers)
    if (shortCut & m.Flag) text += m.Prefix;
  return text + name;
}

}  // namespace remont
