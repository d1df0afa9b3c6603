// MakeObject: the type table's row decides how an object of a structure file becomes a
// control of the screen.
#include "interpreter/ObjectFactory.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "controls/ScreenReaderNames.h"
#include "controls/SkinnedWindow.h"
#include "controls/ThemeLink.h"
#include "ini/IniReader.h"
#include "interpreter/BuildErrors.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/InterpreterMessages.h"
#include "interpreter/LoadWatch.h"
#include "interpreter/ScreenInterpreter.h"
#include "platform/QtText.h"
#include "support/CodePage.h"

namespace remont {
namespace {

// Marks the objects that carry a structure file's name, so that names are compared
// among them only and not with the frame's own parts.
constexpr const char* kComponentMark = "remontComponent";

// The order in which the rows are tested: a click, a key and a look-up by class go to
// the first row that matches, and resize hooks run type by type in it. It is kept
// apart from the groups, so that a group lists its rows in its own order.
constexpr std::array<std::string_view, 31> kTestOrder{
    "form",      "button", "sp_button", "panel",     "parent_panel", "html",         "split",      "label",
    "track_bar", "tree",   "tree_ex",   "flash",     "media",        "list_box",     "scroll_box", "image",
    "pop_menu",  "gif",    "edit_box",  "check_box", "r_button",     "progress_bar", "combo_box",  "list_img",
    "pic",       "grid",   "html_grid", "spin_edit", "diagram",      "hot_key",      "none",
};

ObjectTypeTable MakeDefaultTable() {
  ObjectTypeTable groups;
  AddWindowTypes(groups);
  AddButtonTypes(groups);
  AddContainerTypes(groups);
  AddSimpleControlTypes(groups);
  AddListControlTypes(groups);
  AddPageTypes(groups);
  AddImageTypes(groups);
  AddMediaTypes(groups);
  AddContentTypes(groups);
  AddPopMenuTypes(groups);
  ObjectTypeTable table;
  for (std::string_view keyword : kTestOrder) {
    const ObjectType* row = groups.Find(keyword);
    if (!row) throw std::logic_error("no group adds the type " + std::string(keyword));
    table.Add(*row);
  }
  // A row left out of the order would never be made.
  if (table.Size() != groups.Size()) throw std::logic_error("a type is missing from the test order");
  return table;
}

}  // namespace

// For a row of kind Control, Create is still empty here and has to be filled before the row is
// used; calling an empty std::function throws.
ObjectType TypeRow(std::string keyword, MakeKind kind) {
  ObjectType row;
  row.Keyword = std::move(keyword);
  row.Kind = kind;
  return row;
}

const ObjectTypeTable& DefaultObjectTypes() {
  // Built at the first call and constant from then on, so row pointers that Find gives stay valid.
  static const ObjectTypeTable table = MakeDefaultTable();
  return table;
}

// "_a1" passes; "1a" and the empty name do not. The plain ranges leave the locale out, so a letter
// outside Latin is refused.
bool IsValidComponentName(std::string_view name) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (name.empty() || !letter(name[0])) return false;
  for (char c : name.substr(1))
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

void ScreenInterpreter::CheckComponentName(QWidget* owner, const std::string& name) const {
  if (!IsValidComponentName(name)) throw ComponentNameError(messages::InvalidComponentName(name));
  for (QObject* o : owner->children())
    if (o->property(kComponentMark).toBool() && SameTextLatin(ToAnsi(o->objectName()), name))
      throw ComponentNameError(messages::DuplicateComponentName(name));
}

QWidget* ScreenInterpreter::MakeObject(QWidget* parent, const std::string& name, const std::string& type) {
  if (!Watch) return MakeObjectNow(parent, name, type);
  QWidget* made = nullptr;
  Watched(name, "", [&] { made = MakeObjectNow(parent, name, type); });
  return made;
}

void ScreenInterpreter::Watched(const std::string& section, const std::string& key, const std::function<void()>& work) {
  if (!Watch) return work();
  Watch->Applying(section, key);
  try {
    work();
  } catch (const std::exception& e) {
    Watch->Failed(e.what());
  }
}

QWidget* ScreenInterpreter::MakeObjectNow(QWidget* parent, const std::string& name, const std::string& type) {
  std::string keyword = AnsiLowerCase(type);
  const ObjectType* row = Ctx.Types.Find(keyword);
  if (!row) {
    Errors.ReportError(messages::UnknownType(name, keyword));
    return nullptr;
  }
  switch (row->Kind) {
    case MakeKind::Window:
      SetProperty(WindowForm.data(), name, keyword);
      return nullptr;
    case MakeKind::HotKeys:
      RegisterHotKeys(name);
      return nullptr;
    case MakeKind::Nothing:
      return nullptr;
    case MakeKind::Control:
      break;
  }
  CheckComponentName(row->OwnedByWindow ? WindowForm.data() : parent, name);
  QWidget* control = row->Create(*this, parent);
  control->setObjectName(ToWide(name));
  control->setProperty(kComponentMark, true);
  // Themes select the control by its type word, never by its class; both properties
  // are set before the control is first polished, when showing it.
  SetObjectType(control, keyword);
  if (row->DefaultTheme) SetThemeObject(control, "default");
  // Visible unless its keys say otherwise, also when its parent is shown already.
  if (!row->OwnedByWindow) control->show();
  if (row->Bind) row->Bind(*this, control);
  if (row->ApplyKeys) {
    if (row->BeforeKeys) row->BeforeKeys(*this, control);
    SetProperty(control, name, keyword);
  }
  if (row->AfterKeys) row->AfterKeys(*this, control);
  NameForScreenReader(*control);
  Made.Add(control, row->List);
  if (!row->Container) return nullptr;
  return row->ChildParent ? row->ChildParent(control) : control;
}

void ScreenInterpreter::RegisterHotKeys(const std::string& name) {
  for (const std::string& key : Reading->Structure().ReadSection(name))
    if (AnsiLowerCase(key) != "type")
      Watched(name, key, [&] { WindowForm->AddHotKey(Reading->Structure().ReadString(name, key, "")); });
}

}  // namespace remont
