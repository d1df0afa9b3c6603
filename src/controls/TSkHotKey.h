#pragma once
// A window's shortcut table, in order of registration.
#include <string>
#include <vector>

#include "controls/ShortCut.h"

namespace remont {

class TSkHotKey {
 public:
  struct TData {
    int page = -1;  // -1: every page
    std::string action;
    TShortCut shortcut = 0;
  };

  // text: shortcut text "*" action string; without "*" the whole text is the shortcut.
  void Add(const std::string& text, int page);
  int Count() const { return static_cast<int>(Entries.size()); }
  int PageOf(int index) const;
  TShortCut ShortCutOf(int index) const;
  std::string ActionOf(int index) const;
  // The first entry for code on page (or on every page); -1 when none.
  int Find(TShortCut code, int page) const;

 private:
  std::vector<TData> Entries;
};

}  // namespace remont
