// MakeObject: the type table's row decides how an object of a structure file becomes a
// control of the screen.
#include "interpreter/ObjectFactory.h"

#include <exception>

#include "controls/SkinnedWindow.h"
#include "controls/ThemeLink.h"
#include "ini/IniReader.h"
#include "interpreter/BuildErrors.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/InterpreterMessages.h"
#include "interpreter/LoadWatch.h"
#include "interpreter/ScreenInterpreter.h"
#include "interpreter/WindowKeys.h"
#include "platform/QtText.h"
#include "support/CodePage.h"

namespace remont {
namespace {

// Marks the objects that carry a structure file's name, so that names are compared
// among them only and not with the frame's own parts.
constexpr const char* kComponentMark = "remontComponent";

ObjectTypeTable MakeDefaultTable() {
  ObjectTypeTable table;
  ObjectType form = TypeRow("form", MakeKind::Window);
  form.SetKey = SetWindowKey;
  form.SetKey.Values = WindowKeyValues();
  table.Add(form);
  table.Add(ButtonType());
  table.Add(SpeedButtonType());
  table.Add(PanelType());
  table.Add(ParentPanelType());
  table.Add(HtmlType());
  table.Add(SplitterType());
  table.Add(LabelType());
  table.Add(TrackBarType());
  table.Add(TreeType());
  table.Add(TreeExType());
  table.Add(FlashType());
  table.Add(MediaType());
  table.Add(ListBoxType());
  table.Add(ScrollBoxType());
  table.Add(ImageType());
  table.Add(PopMenuType());
  table.Add(GifType());
  table.Add(EditBoxType());
  table.Add(CheckBoxType());
  table.Add(RadioButtonType());
  table.Add(ProgressBarType());
  table.Add(ComboBoxType());
  table.Add(ListImgType());
  table.Add(PicType());
  table.Add(GridType());
  table.Add(HtmlGridType());
  table.Add(SpinEditType());
  table.Add(DiagramType());
  table.Add(TypeRow("hot_key", MakeKind::HotKeys));
  table.Add(TypeRow("none", MakeKind::Nothing));
  return table;
}

}  // namespace

ObjectType TypeRow(std::string keyword, MakeKind kind) {
  ObjectType row;
  row.Keyword = std::move(keyword);
  row.Kind = kind;
  return row;
}

const ObjectTypeTable& DefaultObjectTypes() {
  static const ObjectTypeTable table = MakeDefaultTable();
  return table;
}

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
    ReportError(messages::UnknownType(name, keyword));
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
  // Themes select the control by its type word, never by its class.
  SetObjectType(control, keyword);
  // Visible unless its keys say otherwise, also when its parent is shown already.
  if (!row->OwnedByWindow) control->show();
  if (row->Bind) row->Bind(*this, control);
  if (row->DefaultTheme) SetThemeObject(control, "default");
  if (row->ApplyKeys) {
    if (row->BeforeKeys) row->BeforeKeys(*this, control);
    SetProperty(control, name, keyword);
  }
  if (row->AfterKeys) row->AfterKeys(*this, control);
  Made.Add(control, row->List);
  if (!row->Container) return nullptr;
  return row->ChildParent ? row->ChildParent(control) : control;
}

void ScreenInterpreter::RegisterHotKeys(const std::string& name) {
  for (const std::string& key : IniReader->ReadSection(name))
    if (AnsiLowerCase(key) != "type")
      Watched(name, key, [&] { WindowForm->AddHotKey(IniReader->ReadString(name, key, "")); });
}

}  // namespace remont
