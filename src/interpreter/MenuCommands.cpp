// Commands on pop menus and favourites.
#include "controls/TSkButton.h"
#include "controls/TSkPopMenu.h"
#include "controls/TSkSpeedButton.h"
#include "interpreter/CommandMessages.h"
#include "interpreter/CommandTable.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/TSkStract.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

// A button, else a speed button, of that name. The first miss is expected and the
// second is reported by the caller, so neither lookup reports.
QWidget* MenuAnchor(TSkStract& s, const std::string& name) {
  QuietReports quiet(s);
  if (TSkButton* b = s.Get<TSkButton>(name)) return b;
  return s.Get<TSkSpeedButton>(name);
}

// Under the control the action came from, else under the control a2 names, else at the
// top left corner of the screen.
void MenuShow(CommandCall& c) {
  TSkStract& s = c.Stract;
  TSkPopMenu* menu = s.Get<TSkPopMenu>(c.A1);
  if (!menu) return;
  s.FillHistoryMenu(menu);
  RHelpAction at = c.Action;
  if (at.Height == 0 && at.X == 0 && at.Y == 0 && !c.A2.empty()) {
    if (QWidget* anchor = MenuAnchor(s, c.A2)) {
      QPoint origin = anchor->mapToGlobal(QPoint(0, 0));
      at.Height = anchor->height();
      at.X = origin.x();
      at.Y = origin.y();
    } else {
      s.Context().Prompts.ShowMessage(messages::MenuAnchorNotFound(c.A2));
    }
  }
  menu->PopupAt(at.X, at.Y + at.Height);
}

}  // namespace

void AddMenuCommands(CommandTable& table) {
  table.Add({"menu_show", MenuShow});
  table.Add({"menu_del_favore", [](CommandCall& c) { c.Stract.DeleteFavorite(c.Command.Text); }});
}

}  // namespace remont
