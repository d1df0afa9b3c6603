// Push buttons, speed buttons, check boxes and radio buttons.
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ContentsTree.h"
#include "controls/PopupMenu.h"
#include "controls/RadioButton.h"
#include "controls/ToolButton.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/InterpreterMessages.h"
#include "interpreter/SetterKeys.h"

namespace remont {
namespace {

// A click runs the button's action under it, so that a menu it pops up lies beneath it.
template <class T>
ClickRun ClickUnder() {
  // The action text is read from the control when the click runs, not when the row is made, so a
  // ClickAction set later is the one that counts. Both push buttons and speed buttons share this
  // through T.
  return ClickOf<T>([](ScreenInterpreter&, T& b) { return ActionUnder(b.ClickAction, b); });
}

// The named controls follow the box first; a name that does not resolve is reported
// twice (by the lookup, then for the box) and the rest still follow.
ParsedAction CheckBoxAction(ScreenInterpreter& interpreter, CheckBox& box) {
  // Read once before the loop, so that every named control gets the same state and the action text
  // below reports that one too.
  const bool checked = box.isChecked();
  for (const std::string& name : box.EnableNames) {
    // Names are looked up at each click, not when the key is read, so a box may name controls made
    // after it.
    if (QWidget* control = interpreter.Lookups().GetControl(name))
      control->setEnabled(checked);
    else
      interpreter.Reports().ReportError(messages::CheckEnableControl(ToAnsi(box.objectName())));
  }
  // The state goes into the action as text. The named controls have been switched by then, so the
  // action finds them already enabled or disabled.
  return PlainAction(FillAction(box.ActionTemplate, BoolToText(checked), true));
}

ObjectType ButtonType() {
  ObjectType row = ControlRow<Button>("button", ObjectList::Button);
  // A click has two halves: Bind ties the signal to the screen, and Click, set below, tells which
  // action that control gives. A type that is to act on a click needs both.
  row.Bind = ClicksRun<Button, &Button::clicked>;
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<Button, WithAnchor | WithHint | WithCaption | WithSkinFile>({
      {"text_align", [](PropertyTarget&, Button& b, const std::string& v) { b.SetTextAlign(ParseTextAlign(v)); }},
      {"transparent", TransparentKey<Button>},
      {"word_wrap", [](PropertyTarget& t, Button& b, const std::string& v) { b.SetWordWrap(t.Bool(v, false)); }},
      {"action", TextKey<Button, &Button::ClickAction>, KeyValue::Action},
      {"font", FontKey<Button, QPalette::ButtonText>},
  });
  row.Click = ClickUnder<Button>();
  return row;
}

// The linked tree, menu and button are found among the objects made before this one.
ObjectType SpeedButtonType() {
  // The links run in two directions: a tree is handed this button, while the drop-down menu is
  // handed to the button.
  ObjectType row = ControlRow<ToolButton>("sp_button", ObjectList::SpButton);
  row.Bind = ClicksRun<ToolButton, &ToolButton::clicked>;
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<ToolButton, WithAnchor | WithHint | WithCaption | WithSkinObject>({
      {"transparent", TransparentKey<ToolButton>},
      {"action", TextKey<ToolButton, &ToolButton::ClickAction>, KeyValue::Action},
      {"group", [](PropertyTarget& t, ToolButton& b, const std::string& v) { b.SetGroupIndex(t.Int(v)); }},
      {"but_next_tree",
       [](PropertyTarget& t, ToolButton& b, const std::string& v) {
         // A name that gives no tree leaves the button unlinked, and the remaining keys are still
         // read.
         if (ContentsTree* tree = t.Interpreter.Lookups().Get<ContentsTree>(v)) tree->SetNextButton(&b);
       }},
      {"but_prev_tree",
       [](PropertyTarget& t, ToolButton& b, const std::string& v) {
         // Same rule as for the next button; one tree may have both, each set by the key of its
         // own button.
         if (ContentsTree* tree = t.Interpreter.Lookups().Get<ContentsTree>(v)) tree->SetPrevButton(&b);
       }},
      {"down", [](PropertyTarget& t, ToolButton& b, const std::string& v) { b.SetDown(t.Bool(v, false)); }},
      {"font", FontKey<ToolButton, QPalette::ButtonText>},
      {"menu", [](PropertyTarget& t, ToolButton& b,
                  const std::string& v) { b.SetDropDownMenu(t.Interpreter.Lookups().Get<PopupMenu>(v)); }},
  });
  row.Click = ClickUnder<ToolButton>();
  return row;
}

ObjectType CheckBoxType() {
  ObjectType row = ControlRow<CheckBox>("check_box", ObjectList::CheckBox);
  // A lambda takes the place of ClicksRun because the box also needs its first text here.
  row.Bind = [](ScreenInterpreter& s, QWidget* control) {
    auto* box = static_cast<CheckBox*>(control);
    // The object's name is the text until something sets another, so the name has to be set before
    // Bind runs.
    box->setText(box->objectName());
    BindClick(s, box, &CheckBox::clicked);
  };
  // The action is kept as a template, since the state is filled in only at the click. The
  // enable_control key only collects names; switching happens in CheckBoxAction.
  row.SetKey = KeyBranch<CheckBox, WithAnchor | WithHint | WithCaption>({
      {"action", TextKey<CheckBox, &CheckBox::ActionTemplate>, KeyValue::Action},
      {"check", CheckKey<CheckBox>},
      {"enable_control", [](PropertyTarget&, CheckBox& b, const std::string& v) { b.AddEnableNames(v); },
       KeyValue::ControlNames},
  });
  // Running this click does more than give an action: it also enables or disables the named
  // controls, whoever asks for it.
  row.Click = ClickOf<CheckBox>(CheckBoxAction);
  return row;
}

ObjectType RadioButtonType() {
  ObjectType row = ControlRow<RadioButton>("r_button", ObjectList::RadioButton);
  // The text starts empty, unlike a check box, which starts with its name. No signal is tied here.
  row.Bind = [](ScreenInterpreter&, QWidget* control) { static_cast<RadioButton*>(control)->setText(QString()); };
  // There is no action key and no Click in this row, so choosing a radio button runs nothing
  // through it.
  row.SetKey = KeyBranch<RadioButton, WithAnchor | WithHint | WithCaption>({
      {"check", CheckKey<RadioButton>},
  });
  return row;
}

}  // namespace

// A row function takes effect only once it is added here, so a new button type needs both.
void AddButtonTypes(ObjectTypeTable& table) {
  table.Add(ButtonType());
  table.Add(SpeedButtonType());
  table.Add(CheckBoxType());
  table.Add(RadioButtonType());
}

}  // namespace remont
