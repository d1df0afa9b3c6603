#pragma once
// The structure files' pop menu ("pop_menu"). MenuItems mirrors the menu's items in
// order, so the interpreter can insert favourites among fixed items, delete by action or
// target and refill history menus. Items are owned by the menu.
#include <QMenu>
#include <string>
#include <vector>

#include "controls/PopupMenuItem.h"

namespace remont {

class PopupMenu : public QMenu {
  Q_OBJECT
 public:
  explicit PopupMenu(QWidget* window);

  const std::vector<PopupMenuItem*>& MenuItems() const { return Items; }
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

  PopupMenuItem* AddItem(const std::string& caption, const std::string& action, const std::string& key);
  // An index beyond the end appends.
  PopupMenuItem* InsertItem(int index, const std::string& caption, const std::string& key, const std::string& action);
  PopupMenuItem* ItemAt(int index) const;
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
  void ItemClicked(PopupMenuItem* item);

 private:
  PopupMenuItem* MakeItem(const std::string& caption, const std::string& action, const std::string& key);
  int DeleteFirst(std::string PopupMenuItem::*field, const std::string& text);

  std::vector<PopupMenuItem*> Items;
};

}  // namespace remont
