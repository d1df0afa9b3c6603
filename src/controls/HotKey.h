#pragma once
// A window's shortcut table, in order of registration.
#include <string>
#include <vector>

#include "controls/ShortCut.h"

namespace remont {

class HotKey {
 public:
  struct HotKeyEntry {
    int page = -1;  // -1: every page
    std::string action;
    ShortCutCode shortcut = 0;
  };

  // text: shortcut text "*" action string; without "*" the whole text is the shortcut.
  void Add(const std::string& text, int page);
  int Count() const { return static_cast<int>(Entries.size()); }
  int PageOf(int index) const;
  ShortCutCode ShortCutOf(int index) const;
  std::string ActionOf(int index) const;
  // The first entry for code on page (or on every page); -1 when none.
  int Find(ShortCutCode code, int page) const;

 private:
  std::vector<HotKeyEntry> Entries;
};

}  // namespace remont
