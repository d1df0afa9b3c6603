// Finding a screen's controls by name, for actions, for keys that name other objects
// and for the owners' handlers.
#include "controls/ParentPanel.h"
#include "controls/SkButton.h"
#include "controls/SkComboBox.h"
#include "controls/SkEditBox.h"
#include "controls/SkLabel.h"
#include "controls/SkListBox.h"
#include "controls/SkPanel.h"
#include "controls/SkPopMenu.h"
#include "controls/SkProgressBar.h"
#include "controls/SkRadioButton.h"
#include "controls/SkSpeedButton.h"
#include "controls/SkSplitter.h"
#include "controls/SkTrackBar.h"
#include "controls/SkTree.h"
#include "controls/TeScrollBox.h"
#include "interpreter/InterpreterMessages.h"
#include "interpreter/TSkStract.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "views/SkHtml.h"

namespace remont {
namespace {

// The command an action names: the text before its first "*" (all of it without one).
std::string CommandPart(const std::string& action, std::string* rest = nullptr) {
  std::string tail = action;
  std::string command = CutToken(tail, "*");
  if (rest) *rest = tail;
  return command;
}

}  // namespace

QWidget* TSkStract::FindIn(const TComponentList& list, const std::string& name) const {
  for (QObject* o : list.Controls())
    if (SameText(ToAnsi(o->objectName()), name)) return qobject_cast<QWidget*>(o);
  return nullptr;
}

QWidget* TSkStract::GetControl(const std::string& name) {
  QWidget* control = FindIn(AllObjects, name);
  if (!control) ReportError(messages::ControlNotFound(name));
  return control;
}

QWidget* TSkStract::GetComponent(const std::string& name, ObjectList list) {
  QWidget* control = FindIn(List(list), name);
  if (!control) ReportError(messages::ComponentNotFound(name));
  return control;
}

// A control of the list that is not of the class asked for is not found either.
template <class T>
T* TSkStract::Typed(const std::string& name, ObjectList list) {
  T* control = qobject_cast<T*>(FindIn(List(list), name));
  if (!control) ReportError(messages::ComponentNotFound(name));
  return control;
}

TTeScrollBox* TSkStract::GetScrollBox(const std::string& name) {
  return Typed<TTeScrollBox>(name, ObjectList::ScrollBox);
}
TSkHtml* TSkStract::GetHtml(const std::string& name) { return Typed<TSkHtml>(name, ObjectList::Html); }
TSkPopMenu* TSkStract::GetPopMenu(const std::string& name) { return Typed<TSkPopMenu>(name, ObjectList::PopMenu); }
TSkTrackBar* TSkStract::GetTrackBar(const std::string& name) { return Typed<TSkTrackBar>(name, ObjectList::TrackBar); }
TSkTree* TSkStract::GetTree(const std::string& name) { return Typed<TSkTree>(name, ObjectList::Tree); }
TSkButton* TSkStract::GetButton(const std::string& name) { return Typed<TSkButton>(name, ObjectList::Button); }
TSkSpeedButton* TSkStract::GetSpeedButton(const std::string& name) {
  return Typed<TSkSpeedButton>(name, ObjectList::SpButton);
}
TSkSplitter* TSkStract::GetSplitter(const std::string& name) { return Typed<TSkSplitter>(name, ObjectList::Split); }
TSkEditBox* TSkStract::GetEditBox(const std::string& name) { return Typed<TSkEditBox>(name, ObjectList::EditBox); }
TSkLabel* TSkStract::GetLabel(const std::string& name) { return Typed<TSkLabel>(name, ObjectList::Label); }
TSkListBox* TSkStract::GetListBox(const std::string& name) { return Typed<TSkListBox>(name, ObjectList::ListBox); }
TSkRadioButton* TSkStract::GetRadioButton(const std::string& name) {
  return Typed<TSkRadioButton>(name, ObjectList::RButton);
}
TSkPanel* TSkStract::GetPanel(const std::string& name) { return Typed<TSkPanel>(name, ObjectList::Panel); }
TSkProgressBar* TSkStract::GetProgressBar(const std::string& name) {
  return Typed<TSkProgressBar>(name, ObjectList::ProgressBar);
}
TParentPanel* TSkStract::GetParentPanel(const std::string& name) {
  return Typed<TParentPanel>(name, ObjectList::ParentPanel);
}
TSkComboBox* TSkStract::GetComboBox(const std::string& name) { return Typed<TSkComboBox>(name, ObjectList::ComboBox); }

TSkComboBox* TSkStract::FindComboByAction(const std::string& command) {
  for (QObject* o : List(ObjectList::ComboBox).Controls())
    if (auto* combo = qobject_cast<TSkComboBox*>(o); combo && SameText(CommandPart(combo->ActionTemplate), command))
      return combo;
  return nullptr;
}

TSkSpeedButton* TSkStract::FindSpeedButtonByAction(const std::string& command, const std::string& args) {
  for (QObject* o : List(ObjectList::SpButton).Controls()) {
    auto* button = qobject_cast<TSkSpeedButton*>(o);
    if (!button) continue;
    std::string rest;
    if (SameText(CommandPart(button->ClickAction, &rest), command) && (args.empty() || SameText(rest, args)))
      return button;
  }
  return nullptr;
}

}  // namespace remont
