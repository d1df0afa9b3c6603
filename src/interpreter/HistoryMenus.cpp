// History menus: refilled from the history of a page view or a contents tree each time
// they pop up, older entries ("history_back"), newer ones ("history_prev") and, for a
// tree, all of them with the current one checked ("history_full").
#include "controls/ContentsTree.h"
#include "controls/PopupMenu.h"
#include "interpreter/QuietReports.h"
#include "interpreter/ScreenLookups.h"
#include "interpreter/ScreenMenus.h"
#include "views/PageView.h"

#include <set>

namespace remont {
namespace {

// Positions of one kind of list, in increasing order; position 0 is the newest.
struct Range {
  int First;
  int Last;
};

template <class Each>
void ForEachShown(const PopupMenu& menu, int pos, int count, Each each) {
  if (menu.ShowBack) each(Range{pos + 1, count - 1}, false);
  if (menu.ShowForward) each(Range{0, pos - 1}, false);
  if (menu.ShowFull) each(Range{0, count - 1}, true);
}

// A page's item moves the view, then runs the menu's template with the page, so that
// the menu can also select it in a tree. Pages have no full list.
void FillFromView(PopupMenu& menu, const PageView& html) {
  ForEachShown(menu, html.HistoryPos(), html.HistoryCount(), [&](Range r, bool full) {
    if (full) return;
    for (int k = r.First; k <= r.Last; ++k)
      menu.AddItem(html.HistoryTitle(k),
                   "html_go_history*" + menu.HistoryTarget + "*" + std::to_string(k) + "//" +
                       FillAction(menu.GlobAction, html.HistoryName(k), true),
                   "");
  });
}

// The full list names a page once, where it was newest: a page gone back to again is
// one recent page, not several, and the one checked is the current one.
void FillFromTree(PopupMenu& menu, const ContentsTree& tree) {
  const StringList& captions = tree.HistoryCaptionList();
  const std::string selected = tree.SelectedAction();
  ForEachShown(menu, tree.HistoryPos(), int(captions.size()), [&](Range r, bool full) {
    std::set<std::string> listed;
    for (int k = r.First; k <= r.Last; ++k) {
      const std::string action = tree.HistoryAction(k);
      if (action.empty() || (full && !listed.insert(action).second)) continue;
      PopupMenuItem* item =
          menu.AddItem(captions[size_t(k)], "tree_go_history*" + menu.HistoryTarget + "*" + std::to_string(k), "");
      if (full && action == selected) item->SetChecked(true);
    }
  });
}

}  // namespace

// Fixed items of a history menu go at its first pop-up.
bool ScreenMenus::FillHistoryMenu(PopupMenu* menu) {
  if (!menu->ShowBack && !menu->ShowForward && !menu->ShowFull) return false;
  menu->ClearItems();
  PageView* html = nullptr;
  ContentsTree* tree = nullptr;
  {
    QuietReports quiet(Lookups.Misses());
    html = Lookups.Get<PageView>(menu->HistoryTarget);
    tree = Lookups.Get<ContentsTree>(menu->HistoryTarget);
  }
  if (html)
    FillFromView(*menu, *html);
  else if (tree)
    FillFromTree(*menu, *tree);
  return true;
}

}  // namespace remont
