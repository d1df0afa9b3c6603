#pragma once
// The structure files' pop menu ("pop_menu"). MenuItems mirrors the menu's items in
// order, so the interpreter can insert favourites among fixed items, delete by action or
// target and refill history menus. Items are owned by the menu.
#include <QMenu>
#include <string>
#include <vector>

#include "controls/TSkItem.h"

namespace remont {

class TSkPopMenu : public QMenu {
  Q_OBJECT
 public:
  explicit TSkPopMenu(QWidget* window);

  const std::vector<TSkItem*>& MenuItems() const { return Items; }
  // Name of the tree or HTML view whose history the menu shows.
  std::string HistoryTarget;
  bool ShowBack = false;
  bool ShowForward = false;
  bool ShowFull = false;
  int CheckIndex = -1;
  // Action template of the favourites; "nil" makes the target the action unchanged.
  std::string GlobAction;
  int FixedCount = 0;
  int LastCount = 0;
  // Longest caption before it is shortened; 0 for no limit.
  int CaptionLength = 0;

  TSkItem* AddItem(const std::string& caption, const std::string& action, const std::string& key);
  // An index beyond the end appends.
  TSkItem* InsertItem(int index, const std::string& caption, const std::string& key, const std::string& action);
  TSkItem* ItemAt(int index) const;
  int ItemCount() const { return int(Items.size()); }
  void DeleteAt(int index);
  // Delete the first item whose Action (Target) equals the text ignoring case; its index,
  // or -1.
  int DeleteByAction(const std::string& action);
  int DeleteByTarget(const std::string& target);
  void ClearItems();

  // Pops the menu up with its top left corner at a screen point.
  void PopupAt(int x, int y);

 signals:
  // Any item's click.
  void ItemClicked(TSkItem* item);

 private:
  TSkItem* MakeItem(const std::string& caption, const std::string& action, const std::string& key);
  int DeleteFirst(std::string TSkItem::*field, const std::string& text);

  std::vector<TSkItem*> Items;
};

}  // namespace remont
