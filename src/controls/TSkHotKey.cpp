/*
 * Keeps shortcuts with their action and page in the order added. Find yields an index for the
 * other lookups, which answer 0 or an empty text when it is out of range.
 */
#include "controls/TSkHotKey.h"

#include "support/Text.h"

namespace remont {

void TSkHotKey::Add(const std::string& text, int page) {
  std::string rest = text;
  std::string shortcut = CutToken(rest, "*");
  Entries.push_back({page, rest, TextToShortCut(shortcut)});
}

int TSkHotKey::PageOf(int index) const { return index >= 0 && index < Count() ? Entries[size_t(index)].page : 0; }

TShortCut TSkHotKey::ShortCutOf(int index) const {
  return index >= 0 && index < Count() ? Entries[size_t(index)].shortcut : 0;
}

std::string TSkHotKey::ActionOf(int index) const {
  return index >= 0 && index < Count() ? Entries[size_t(index)].action : std::string();
}

int TSkHotKey::Find(TShortCut code, int page) const {
  if (code == 0) return -1;
  for (int i = 0; i < Count(); ++i) {
    const TData& e = Entries[size_t(i)];
    // The first match wins, so an earlier entry for every page (-1) hides a later one for this
    // page.
    if (e.shortcut == code && (e.page == -1 || e.page == page)) return i;
  }
  return -1;
}

}  // namespace remont
