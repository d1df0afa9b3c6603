// Push buttons, speed buttons, check boxes and radio buttons.
#include "controls/SkButton.h"
#include "controls/SkCheckBox.h"
#include "controls/SkPopMenu.h"
#include "controls/SkRadioButton.h"
#include "controls/SkSpeedButton.h"
#include "controls/SkTree.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/SetterKeys.h"

namespace remont {

ObjectType ButtonType() {
  ObjectType row = TypeRow("button");
  row.Create = CreateOn<TSkButton>;
  row.Bind = ClicksRun<TSkButton, &TSkButton::clicked>;
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<TSkButton>({
      {"text_align", [](PropertyTarget&, TSkButton& b, const std::string& v) { b.SetTextAlign(ParseTextAlign(v)); }},
      {"transparent", TransparentKey<TSkButton>},
      {"word_wrap", [](PropertyTarget& t, TSkButton& b, const std::string& v) { b.SetWordWrap(t.Bool(v, false)); }},
      {"anchor", AnchorKey<TSkButton>},
      {"action", TextKey<TSkButton, &TSkButton::ClickAction>},
      {"caption", CaptionKey<TSkButton>},
      {"hint", HintKey<TSkButton>},
      {"font", FontKey<TSkButton, QPalette::ButtonText>},
      {"skin", SkinFileKey<TSkButton>},
  });
  row.List = ObjectList::Button;
  return row;
}

// The linked tree, menu and button are found among the objects made before this one.
ObjectType SpeedButtonType() {
  ObjectType row = TypeRow("sp_button");
  row.Create = CreateOn<TSkSpeedButton>;
  row.Bind = ClicksRun<TSkSpeedButton, &TSkSpeedButton::clicked>;
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<TSkSpeedButton>({
      {"transparent", TransparentKey<TSkSpeedButton>},
      {"anchor", AnchorKey<TSkSpeedButton>},
      {"action", TextKey<TSkSpeedButton, &TSkSpeedButton::ClickAction>},
      {"caption", CaptionKey<TSkSpeedButton>},
      {"hint", HintKey<TSkSpeedButton>},
      {"group", [](PropertyTarget& t, TSkSpeedButton& b, const std::string& v) { b.SetGroupIndex(t.Int(v)); }},
      {"but_next_tree", [](PropertyTarget& t, TSkSpeedButton& b, const std::string& v) {
         if (TSkTree* tree = t.Stract.GetTree(v)) tree->SetNextButton(&b);
       }},
      {"but_prev_tree", [](PropertyTarget& t, TSkSpeedButton& b, const std::string& v) {
         if (TSkTree* tree = t.Stract.GetTree(v)) tree->SetPrevButton(&b);
       }},
      {"down", [](PropertyTarget& t, TSkSpeedButton& b, const std::string& v) { b.SetDown(t.Bool(v, false)); }},
      {"font", FontKey<TSkSpeedButton, QPalette::ButtonText>},
      {"menu", [](PropertyTarget& t, TSkSpeedButton& b, const std::string& v) {
         b.SetDropDownMenu(t.Stract.GetPopMenu(v));
       }},
      {"skin", SkinObjectKey<TSkSpeedButton>},
  });
  row.List = ObjectList::SpButton;
  return row;
}

ObjectType CheckBoxType() {
  ObjectType row = TypeRow("check_box");
  row.Create = CreateOn<TSkCheckBox>;
  row.Bind = [](TSkStract& s, QWidget* control) {
    auto* box = static_cast<TSkCheckBox*>(control);
    box->setText(box->objectName());
    BindClick(s, box, &TSkCheckBox::clicked);
  };
  row.SetKey = KeyBranch<TSkCheckBox>({
      {"anchor", AnchorKey<TSkCheckBox>},
      {"action", TextKey<TSkCheckBox, &TSkCheckBox::ActionTemplate>},
      {"hint", HintKey<TSkCheckBox>},
      {"caption", CaptionKey<TSkCheckBox>},
      {"check", CheckKey<TSkCheckBox>},
      {"enable_control", [](PropertyTarget&, TSkCheckBox& b, const std::string& v) { b.AddEnableNames(v); }},
  });
  row.List = ObjectList::CheckBox;
  return row;
}

ObjectType RadioButtonType() {
  ObjectType row = TypeRow("r_button");
  row.Create = CreateOn<TSkRadioButton>;
  row.Bind = [](TSkStract&, QWidget* control) { static_cast<TSkRadioButton*>(control)->setText(QString()); };
  row.SetKey = KeyBranch<TSkRadioButton>({
      {"anchor", AnchorKey<TSkRadioButton>},
      {"hint", HintKey<TSkRadioButton>},
      {"caption", CaptionKey<TSkRadioButton>},
      {"check", CheckKey<TSkRadioButton>},
  });
  row.List = ObjectList::RButton;
  return row;
}

}  // namespace remont
