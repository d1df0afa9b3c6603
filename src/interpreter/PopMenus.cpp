// Pop menus from their sections: the menu's own keys, then the fixed items and the
// "last" items, whose shortcuts also work while the menu is closed.
#include <array>

#include "controls/PopupMenu.h"
#include "controls/PopupMenuItem.h"
#include "controls/WindowFrame.h"
#include "ini/IniReader.h"
#include "interpreter/CommandMessages.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/ScreenInterpreter.h"
#include "interpreter/ScreenMenus.h"
#include "interpreter/ScreenSettings.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

// What a menu's keys reach besides the menu.
struct MenuOwner {
  SkinnedWindow& Window;
  ScreenSettings& Settings;
};

// Key is compared with the section's key after AnsiLowerCase, so a row must spell it in lower
// case. Apply is a plain function pointer, which is why the lambdas below capture nothing and get
// the owner, the menu and the section name as arguments.
struct MenuKey {
  const char* Key;
  void (*Apply)(MenuOwner& s, PopupMenu& m, const std::string& menu, const std::string& value);
  KeyValue Value = KeyValue::Plain;
};

// The keys of one run of items: captions, actions and shortcuts matched by position.
struct ItemKeys {
  const char* Caption;
  const char* Action;
  const char* Key;
};
constexpr ItemKeys kFixedItems{"caption", "action", "key"};
constexpr ItemKeys kLastItems{"last_caption", "last_action", "last_key"};

// The three history keys differ only in the flag they raise. They share HistoryTarget, so with
// history_back and history_full in one section both flags end up set, but the target is that of
// the key applied last.
void ShowHistory(PopupMenu& m, const std::string& target, bool PopupMenu::*flag) {
  m.HistoryTarget = target;
  m.*flag = true;
}

// The order of these rows does not matter: BuildMenu applies keys in the order of the section and
// looks each one up here.
const std::array<MenuKey, 8> kMenuKeys{{
    {"glob_action", [](MenuOwner&, PopupMenu& m, const std::string&, const std::string& v) { m.GlobAction = v; },
     KeyValue::Action},
    {"check", [](MenuOwner&, PopupMenu& m, const std::string&, const std::string& v) { m.CheckIndex = StrToInt(v); }},
    {"menu_system",
     [](MenuOwner& s, PopupMenu& m, const std::string&, const std::string& v) {
       // A false value is not ignored: it points the skin's link back at the window's own system
       // menu, even if an earlier menu had claimed it.
       s.Window.Skin()->SystemMenuLink = ParseBool(v, false) ? &m : s.Window.SystemMenu();
     }},
    {"length",
     [](MenuOwner&, PopupMenu& m, const std::string&, const std::string& v) { m.CaptionLength = StrToInt(v); }},
    {"favorite",
     [](MenuOwner& s, PopupMenu&, const std::string& menu, const std::string& v) {
       // A false value adds nothing and does not take back a menu added before.
       if (!ParseBool(v, false)) return;
       s.Settings.AddFavoriteMenu(menu);
     }},
    {"history_back",
     [](MenuOwner&, PopupMenu& m, const std::string&, const std::string& v) {
       ShowHistory(m, v, &PopupMenu::ShowBack);
     },
     KeyValue::HistoryTarget},
    {"history_prev",
     [](MenuOwner&, PopupMenu& m, const std::string&, const std::string& v) {
       ShowHistory(m, v, &PopupMenu::ShowForward);
     },
     KeyValue::HistoryTarget},
    {"history_full",
     [](MenuOwner&, PopupMenu& m, const std::string&, const std::string& v) {
       ShowHistory(m, v, &PopupMenu::ShowFull);
     },
     KeyValue::HistoryTarget},
}};

// Only the section's keys are lower-cased here, so the key asked for must already be in lower
// case.
bool HasKey(const StringList& keys, const char* key) {
  for (const std::string& k : keys)
    if (AnsiLowerCase(k) == key) return true;
  return false;
}

// One item per caption piece, matched by position with the action and key pieces; an
// item without its own action takes the menu's template.
int AddItems(SkinnedWindow& window, const IniReader& ini, PopupMenu& menu, const std::string& section,
             const ItemKeys& run) {
  // The three strings are cut in step. With captions "A;B;C" and actions "x;;z", A gets x, C gets
  // z, and B, whose piece is empty, falls back to GlobAction. An empty piece therefore has to stay
  // in the list to keep the later ones in position.
  std::string captions = ini.ReadString(section, run.Caption, "");
  std::string actions = ini.ReadString(section, run.Action, "");
  std::string keys = ini.ReadString(section, run.Key, "");
  int count = 0;
  // The captions alone decide how many items there are: surplus action or key pieces are dropped,
  // and missing ones count as empty.
  while (!captions.empty()) {
    std::string caption = CutToken(captions, ";");
    std::string action = CutToken(actions, ";");
    std::string key = CutToken(keys, ";");
    // Filled in before both uses below, so that the item and its shortcut run the same action.
    if (action.empty()) action = menu.GlobAction;
    menu.AddItem(caption, action, key);
    // The window takes shortcut and action as one string: key "F5" with action "x" is registered
    // as "F5*x".
    if (!key.empty()) window.AddHotKey(key + "*" + action);
    ++count;
  }
  return count;
}

ObjectType PopMenuType() {
  ObjectType row = ControlRow<PopupMenu>("pop_menu", ObjectList::PopMenu);
  row.Create = [](ScreenInterpreter& s, QWidget*) -> QWidget* { return new PopupMenu(s.Window()); };
  row.OwnedByWindow = true;
  row.Bind = [](ScreenInterpreter& s, QWidget* control) {
    // Guarded pointer, so that a click arriving after the interpreter is destroyed does nothing.
    QPointer<ScreenInterpreter> screen(&s);
    QObject::connect(static_cast<PopupMenu*>(control), &PopupMenu::ItemClicked, &s, [screen](PopupMenuItem* item) {
      if (screen) screen->Guarded([&] { screen->ControlClicked(item); });
    });
  };
  row.ApplyKeys = false;
  // Built from its section, not by the setter: the branch only names its keys.
  for (const MenuKey& k : kMenuKeys) row.SetKey.Values.push_back({k.Key, k.Value});
  // Tells the factory what kind of value each item key holds: captions are plain text, while the
  // action and key lists have kinds of their own.
  for (const ItemKeys& run : {kFixedItems, kLastItems}) {
    row.SetKey.Values.push_back({run.Caption, KeyValue::Plain});
    row.SetKey.Values.push_back({run.Action, KeyValue::Actions});
    row.SetKey.Values.push_back({run.Key, KeyValue::ShortCuts});
  }
  row.AfterKeys = [](ScreenInterpreter& s, QWidget* control) {
    auto* menu = static_cast<PopupMenu*>(control);
    // The object name serves as the section name, so it must be set before this step runs.
    s.Menus().BuildMenu(menu, ToAnsi(control->objectName()), *s.Structure());
    // Opened from a speed button's arrow as well as by menu_show, a history menu lists
    // the history as it is then.
    QPointer<ScreenInterpreter> screen(&s);
    // Connected once per menu but run at each opening, so the list is not frozen at the state it
    // had when the screen was loaded.
    QObject::connect(menu, &QMenu::aboutToShow, &s, [screen, menu] {
      if (screen) screen->Guarded([&] { screen->Menus().FillHistoryMenu(menu); });
    });
  };
  row.Click = ClickOf<PopupMenuItem>([](ScreenInterpreter&, PopupMenuItem& i) { return PlainAction(i.Action); });
  return row;
}

}  // namespace

void AddPopMenuTypes(ObjectTypeTable& table) { table.Add(PopMenuType()); }

void ScreenMenus::BuildMenu(PopupMenu* menu, const std::string& name, const IniReader& structure) {
  SkinnedWindow* window = Window.data();
  if (!window) return;
  MenuOwner owner{*window, Settings};
  StringList keys = structure.ReadSection(name);
  // A section that is missing or has no keys leaves the menu empty without a message; the message
  // below is for a section that has keys but not enough of them.
  if (keys.empty()) return;
  // Either a template or both fixed lists must be there. A section with glob_action alone passes,
  // one with caption but no action is refused, and so is one that has only the "last" lists.
  if (!HasKey(keys, "glob_action") && (!HasKey(keys, kFixedItems.Caption) || !HasKey(keys, kFixedItems.Action))) {
    Prompts.ShowMessage(messages::MenuNeedsItems(name));
    return;
  }
  // This pass must finish before the items are added: AddItems reads GlobAction, and the file may
  // put glob_action below the captions. It also sets CheckIndex, used at the end.
  for (const std::string& key : keys) {
    std::string k = AnsiLowerCase(key);
    for (const MenuKey& mk : kMenuKeys)
      if (k == mk.Key) mk.Apply(owner, *menu, name, structure.ReadString(name, key, ""));
  }
  // Fixed items go in before the "last" ones, and the two counts record where one run stops and
  // the other begins.
  menu->FixedCount = AddItems(*window, structure, *menu, name, kFixedItems);
  menu->LastCount = AddItems(*window, structure, *menu, name, kLastItems);
  // Done last because the item has to exist. An index of -1 means no check mark, and an index for
  // which ItemAt finds no item is passed over.
  if (menu->CheckIndex != -1)
    if (PopupMenuItem* item = menu->ItemAt(menu->CheckIndex)) item->SetChecked(true);
}

}  // namespace remont
