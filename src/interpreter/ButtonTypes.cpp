// Push buttons, speed buttons, check boxes and radio buttons.
#include "controls/TSkButton.h"
#include "controls/TSkCheckBox.h"
#include "controls/TSkPopMenu.h"
#include "controls/TSkRadioButton.h"
#include "controls/TSkSpeedButton.h"
#include "controls/TSkTree.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/InterpreterMessages.h"
#include "interpreter/SetterKeys.h"

namespace remont {
namespace {

// A click runs the button's action under it, so that a menu it pops up lies beneath it.
template <class T>
ClickRun ClickUnder() {
  // ClickOf gives nullopt for a sender of another class, so RunFirstMatch moves on to the next
  // row. For a T, the click text is read at the moment of the click, together with the button's
  // place: a button 24 high whose corner is at (100, 200) on the screen yields {ClickAction, 24,
  // 100, 200}.
  return ClickOf<T>([](TSkStract&, T& b) { return ActionUnder(b.ClickAction, b); });
}

// The named controls follow the box first; a name that does not resolve is reported
// twice (by the lookup, then for the box) and the rest still follow.
RHelpAction CheckBoxAction(TSkStract& stract, TSkCheckBox& box) {
  // One reading serves both the named controls and the action text, so the two agree.
  const bool checked = box.isChecked();
  for (const std::string& name : box.EnableNames) {
    if (QWidget* control = stract.GetControl(name))
      control->setEnabled(checked);
    else
      stract.ReportError(messages::CheckEnableControl(ToAnsi(box.objectName())));
  }
  // The state goes into the template as text. The named controls are already switched by now, so a
  // box whose action comes out empty still does that work; RunFirstMatch then simply executes
  // nothing.
  return PlainAction(FillAction(box.ActionTemplate, BoolToText(checked), true));
}

}  // namespace

// A push button's click makes a round trip: Bind connects the signal to ControlClicked, which
// walks the type table and comes back to this row's Click. ClickAction is filled by the "action"
// key and looked up only on the click, so the order of binding and reading keys does not matter to
// it.
ObjectType ButtonType() {
  ObjectType row = ControlRow<TSkButton>("button", ObjectList::Button);
  row.Bind = ClicksRun<TSkButton, &TSkButton::clicked>;
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<TSkButton, kAnchor | kHint | kCaption | kSkinFile>({
      {"text_align", [](PropertyTarget&, TSkButton& b, const std::string& v) { b.SetTextAlign(ParseTextAlign(v)); }},
      {"transparent", TransparentKey<TSkButton>},
      {"word_wrap", [](PropertyTarget& t, TSkButton& b, const std::string& v) { b.SetWordWrap(t.Bool(v, false)); }},
      {"action", TextKey<TSkButton, &TSkButton::ClickAction>, KeyValue::Action},
      {"font", FontKey<TSkButton, QPalette::ButtonText>},
  });
  row.Click = ClickUnder<TSkButton>();
  return row;
}

// The linked tree, menu and button are found among the objects made before this one.
ObjectType SpeedButtonType() {
  ObjectType row = ControlRow<TSkSpeedButton>("sp_button", ObjectList::SpButton);
  row.Bind = ClicksRun<TSkSpeedButton, &TSkSpeedButton::clicked>;
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<TSkSpeedButton, kAnchor | kHint | kCaption | kSkinObject>({
      {"transparent", TransparentKey<TSkSpeedButton>},
      {"action", TextKey<TSkSpeedButton, &TSkSpeedButton::ClickAction>, KeyValue::Action},
      {"group", [](PropertyTarget& t, TSkSpeedButton& b, const std::string& v) { b.SetGroupIndex(t.Int(v)); }},
      {"but_next_tree",
       [](PropertyTarget& t, TSkSpeedButton& b, const std::string& v) {
         // The link is kept by the tree, not by the button. Get yields null when the name gives no
         // TSkTree, and the key then links nothing.
         if (TSkTree* tree = t.Stract.Get<TSkTree>(v)) tree->SetNextButton(&b);
       }},
      {"but_prev_tree",
       [](PropertyTarget& t, TSkSpeedButton& b, const std::string& v) {
         if (TSkTree* tree = t.Stract.Get<TSkTree>(v)) tree->SetPrevButton(&b);
       }},
      {"down", [](PropertyTarget& t, TSkSpeedButton& b, const std::string& v) { b.SetDown(t.Bool(v, false)); }},
      {"font", FontKey<TSkSpeedButton, QPalette::ButtonText>},
      {"menu", [](PropertyTarget& t, TSkSpeedButton& b,
                  const std::string& v) { b.SetDropDownMenu(t.Stract.Get<TSkPopMenu>(v)); }},
  });
  // The click_spbut command also enters through ControlClicked, so a change here affects scripted
  // clicks as well as those of the user.
  row.Click = ClickUnder<TSkSpeedButton>();
  return row;
}

ObjectType CheckBoxType() {
  ObjectType row = ControlRow<TSkCheckBox>("check_box", ObjectList::CheckBox);
  row.Bind = [](TSkStract& s, QWidget* control) {
    auto* box = static_cast<TSkCheckBox*>(control);
    // The section name stands in as the caption. Bind has to come before the keys, or this would
    // overwrite a caption taken from the structure file.
    box->setText(box->objectName());
    BindClick(s, box, &TSkCheckBox::clicked);
  };
  row.SetKey = KeyBranch<TSkCheckBox, kAnchor | kHint | kCaption>({
      {"action", TextKey<TSkCheckBox, &TSkCheckBox::ActionTemplate>, KeyValue::Action},
      {"check", CheckKey<TSkCheckBox>},
      {"enable_control", [](PropertyTarget&, TSkCheckBox& b, const std::string& v) { b.AddEnableNames(v); },
       KeyValue::ControlNames},
  });
  // The enable_control names are followed inside CheckBoxAction, so a row with a plain click
  // builder here would leave those controls untouched.
  row.Click = ClickOf<TSkCheckBox>(CheckBoxAction);
  return row;
}

ObjectType RadioButtonType() {
  ObjectType row = ControlRow<TSkRadioButton>("r_button", ObjectList::RButton);
  // A radio button starts blank instead of showing its name, and no click signal is connected
  // here. As with the check box, clearing the text after the keys would wipe out the caption.
  row.Bind = [](TSkStract&, QWidget* control) { static_cast<TSkRadioButton*>(control)->setText(QString()); };
  row.SetKey = KeyBranch<TSkRadioButton, kAnchor | kHint | kCaption>({
      {"check", CheckKey<TSkRadioButton>},
  });
  return row;
}

}  // namespace remont
