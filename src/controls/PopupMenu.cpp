/*
 * Keeps the Items vector and the menu's own action list in the same order, so an index means the
 * same in both. Items are made in one place, which also turns each one's trigger into the menu's
 * ItemClicked signal, and are removed through DeleteAt.
 */
#include "controls/PopupMenu.h"

#include <algorithm>

#include "support/CodePage.h"
#include "support/Text.h"

namespace remont {

PopupMenu::PopupMenu(QWidget* window) : QMenu(window) {}

PopupMenuItem* PopupMenu::MakeItem(const std::string& caption, const std::string& action, const std::string& key) {
  auto* item = new PopupMenuItem(this, ShortenText(caption, CaptionLength), action, key);
  connect(item, &QAction::triggered, this, [this, item] { emit ItemClicked(item); });
  return item;
}

PopupMenuItem* PopupMenu::AddItem(const std::string& caption, const std::string& action, const std::string& key) {
  PopupMenuItem* item = MakeItem(caption, action, key);
  addAction(item);
  Items.push_back(item);
  return item;
}

// Takes key before action, the reverse of AddItem; both are strings, so the compiler does not
// notice a swap.
PopupMenuItem* PopupMenu::InsertItem(int index, const std::string& caption, const std::string& key,
                                     const std::string& action) {
  if (Items.empty() || index >= ItemCount()) return AddItem(caption, action, key);
  // A negative index inserts at the front: -3 becomes 0.
  index = std::max(index, 0);
  PopupMenuItem* item = MakeItem(caption, action, key);
  insertAction(Items[std::size_t(index)], item);
  Items.insert(Items.begin() + index, item);
  return item;
}

PopupMenuItem* PopupMenu::ItemAt(int index) const {
  return index >= 0 && index < ItemCount() ? Items[std::size_t(index)] : nullptr;
}

// An index out of range is ignored. The item leaves both lists at once, though the object lives a
// little longer.
void PopupMenu::DeleteAt(int index) {
  PopupMenuItem* item = ItemAt(index);
  if (!item) return;
  removeAction(item);
  Items.erase(Items.begin() + index);
  // Later: the item may be the one whose click is running now.
  item->deleteLater();
}

int PopupMenu::DeleteFirst(std::string PopupMenuItem::*field, const std::string& text) {
  for (int i = 0; i < ItemCount(); ++i)
    if (SameText(Items[std::size_t(i)]->*field, text)) {
      DeleteAt(i);
      // The index the item had before it was removed; the items after it have moved down by one.
      return i;
    }
  return -1;
}

int PopupMenu::DeleteByAction(const std::string& action) { return DeleteFirst(&PopupMenuItem::Action, action); }

int PopupMenu::DeleteByTarget(const std::string& target) { return DeleteFirst(&PopupMenuItem::Target, target); }

// Deletes from the end, so no remaining item has to shift.
void PopupMenu::ClearItems() {
  while (!Items.empty()) DeleteAt(ItemCount() - 1);
}

void PopupMenu::PopupAt(int x, int y) { popup(QPoint(x, y)); }

}  // namespace remont
