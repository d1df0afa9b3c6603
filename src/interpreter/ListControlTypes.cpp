// List boxes and combo boxes: lines with hidden values, filled from list resources, and
// an action template filled with the value picked.
#include "controls/SkComboBox.h"
#include "controls/SkListBox.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/SetterKeys.h"

namespace remont {

// The double click is bound after the keys, as the list box is filled by them.
ObjectType ListBoxType() {
  ObjectType row = TypeRow("list_box");
  row.Create = CreateOn<TSkListBox>;
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<TSkListBox>({
      {"anchor", AnchorKey<TSkListBox>},
      {"action", TextKey<TSkListBox, &TSkListBox::ActionTemplate>},
      {"load", [](PropertyTarget& t, TSkListBox& l, const std::string& v) {
         l.LoadList(t.Stract.Context().Loader, v);
       }},
      {"multiselect", [](PropertyTarget& t, TSkListBox& l, const std::string& v) {
         l.SetMultiSelect(t.Bool(v, false));
       }},
      {"skin", SkinObjectKey<TSkListBox>},
  });
  row.AfterKeys = ClicksRun<TSkListBox, &TSkListBox::DoubleClicked>;
  row.List = ObjectList::ListBox;
  return row;
}

ObjectType ComboBoxType() {
  ObjectType row = TypeRow("combo_box");
  row.Create = CreateOn<TSkComboBox>;
  row.Bind = ClicksRun<TSkComboBox, &TSkComboBox::Changed>;
  row.SetKey = KeyBranch<TSkComboBox>({
      {"anchor", AnchorKey<TSkComboBox>},
      {"action", TextKey<TSkComboBox, &TSkComboBox::ActionTemplate>},
      {"count_line", [](PropertyTarget& t, TSkComboBox& c, const std::string& v) { c.setMaxVisibleItems(t.Int(v)); }},
      {"load", [](PropertyTarget& t, TSkComboBox& c, const std::string& v) {
         c.LoadList(t.Stract.Context().Loader, v);
         c.setCurrentIndex(0);
       }},
      {"read_only", [](PropertyTarget& t, TSkComboBox& c, const std::string& v) { c.SetReadOnly(t.Bool(v, false)); }},
      {"skin", SkinFileKey<TSkComboBox>},
  });
  row.List = ObjectList::ComboBox;
  return row;
}

}  // namespace remont
