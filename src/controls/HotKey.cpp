/*
 * Keeps a list of shortcuts, each with an action and a page, and looks them up by code. Add()
 * splits the text at the star; the getters answer an index outside the list with 0 or an empty
 * string.
 */
#include "controls/HotKey.h"

#include "support/Text.h"

namespace remont {

void HotKey::Add(const std::string& text, int page) {
  std::string rest = text;
  std::string shortcut = CutToken(rest, "*");
  Entries.push_back({page, rest, TextToShortCut(shortcut)});
}

int HotKey::PageOf(int index) const { return index >= 0 && index < Count() ? Entries[size_t(index)].page : 0; }

ShortCutCode HotKey::ShortCutOf(int index) const {
  return index >= 0 && index < Count() ? Entries[size_t(index)].shortcut : 0;
}

std::string HotKey::ActionOf(int index) const {
  return index >= 0 && index < Count() ? Entries[size_t(index)].action : std::string();
}

// Page -1 in an entry matches every page, and the entry added first wins. Code 0 means no
// shortcut, so entries holding it are never found.
int HotKey::Find(ShortCutCode code, int page) const {
  if (code == 0) return -1;
  for (int i = 0; i < Count(); ++i) {
    const HotKeyEntry& e = Entries[size_t(i)];
    if (e.shortcut == code && (e.page == -1 || e.page == page)) return i;
  }
  return -1;
}

}  // namespace remont
