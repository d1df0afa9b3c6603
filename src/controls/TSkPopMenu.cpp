/*
 * Builds menu items and keeps the item list in the same order as the menu's actions. Adding,
 * inserting and deleting change both, so an index means the same place in each. A click on an item
 * leaves the menu as ItemClicked with that item.
 */
#include "controls/TSkPopMenu.h"

#include <algorithm>

#include "support/CodePage.h"
#include "support/Text.h"

namespace remont {

TSkPopMenu::TSkPopMenu(QWidget* window) : QMenu(window) {}

TSkItem* TSkPopMenu::MakeItem(const std::string& caption, const std::string& action, const std::string& key) {
  // The caption is shortened before the item appends its shortcut text, so the limit does not
  // count the shortcut.
  auto* item = new TSkItem(this, ShortenText(caption, CaptionLength), action, key);
  connect(item, &QAction::triggered, this, [this, item] { emit ItemClicked(item); });
  return item;
}

TSkItem* TSkPopMenu::AddItem(const std::string& caption, const std::string& action, const std::string& key) {
  TSkItem* item = MakeItem(caption, action, key);
  addAction(item);
  Items.push_back(item);
  return item;
}

TSkItem* TSkPopMenu::InsertItem(int index, const std::string& caption, const std::string& key,
                                const std::string& action) {
  // AddItem takes action before key, InsertItem key before action; all are strings, so the
  // compiler would not notice a swap.
  if (Items.empty() || index >= ItemCount()) return AddItem(caption, action, key);
  // A negative index inserts at the front: with three items, -1 becomes 0, while 3 was appended
  // above.
  index = std::max(index, 0);
  TSkItem* item = MakeItem(caption, action, key);
  // The menu needs the item now standing at index, so this comes before Items shifts.
  insertAction(Items[std::size_t(index)], item);
  Items.insert(Items.begin() + index, item);
  return item;
}

TSkItem* TSkPopMenu::ItemAt(int index) const {
  return index >= 0 && index < ItemCount() ? Items[std::size_t(index)] : nullptr;
}

void TSkPopMenu::DeleteAt(int index) {
  TSkItem* item = ItemAt(index);
  if (!item) return;
  removeAction(item);
  Items.erase(Items.begin() + index);
  // Later: the item may be the one whose click is running now.
  item->deleteLater();
}

// The member pointer lets Action and Target share one search.
int TSkPopMenu::DeleteFirst(std::string TSkItem::*field, const std::string& text) {
  for (int i = 0; i < ItemCount(); ++i)
    if (SameText(Items[std::size_t(i)]->*field, text)) {
      DeleteAt(i);
      // This is the place the item had, so a replacement can be inserted there.
      return i;
    }
  return -1;
}

int TSkPopMenu::DeleteByAction(const std::string& action) { return DeleteFirst(&TSkItem::Action, action); }

int TSkPopMenu::DeleteByTarget(const std::string& target) { return DeleteFirst(&TSkItem::Target, target); }

void TSkPopMenu::ClearItems() {
  while (!Items.empty()) DeleteAt(ItemCount() - 1);
}

void TSkPopMenu::PopupAt(int x, int y) { popup(QPoint(x, y)); }

}  // namespace remont
