// Commands on pop menus and favourites.
#include "controls/Button.h"
#include "controls/PopupMenu.h"
#include "controls/ToolButton.h"
#include "interpreter/CommandMessages.h"
#include "interpreter/CommandTable.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/QuietReports.h"
#include "interpreter/ScreenLookups.h"
#include "interpreter/ScreenMenus.h"
#include "interpreter/ScreenSettings.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

// A button, else a speed button, of that name. The first miss is expected and the
// second is reported by the caller, so neither lookup reports.
QWidget* MenuAnchor(ScreenLookups& lookups, const std::string& name) {
  QuietReports quiet(lookups.Misses());
  if (Button* b = lookups.Get<Button>(name)) return b;
  return lookups.Get<ToolButton>(name);
}

// Under the control the action came from, else under the control a2 names, else at the
// top left corner of the screen.
void MenuShow(CommandCall& c) {
  CommandContext& s = c.Screen;
  PopupMenu* menu = s.Lookups.Get<PopupMenu>(c.A1);
  if (!menu) return;
  s.Menus.FillHistoryMenu(menu);
  ParsedAction at = c.Action;
  if (at.Height == 0 && at.X == 0 && at.Y == 0 && !c.A2.empty()) {
    if (QWidget* anchor = MenuAnchor(s.Lookups, c.A2)) {
      QPoint origin = anchor->mapToGlobal(QPoint(0, 0));
      at.Height = anchor->height();
      at.X = origin.x();
      at.Y = origin.y();
    } else {
      s.Services.Prompts.ShowMessage(messages::MenuAnchorNotFound(c.A2));
    }
  }
  menu->PopupAt(at.X, at.Y + at.Height);
}

}  // namespace

void AddMenuCommands(CommandTable& table) {
  table.Add({"menu_show", MenuShow});
  table.Add({"menu_del_favore", [](CommandCall& c) { c.Screen.Settings.DeleteFavorite(c.Command.Text); }});
}

}  // namespace remont
