// List boxes and combo boxes: lines with hidden values, filled from list resources, and
// an action template filled with the value picked.
#include "controls/TSkComboBox.h"
#include "controls/TSkListBox.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/SetterKeys.h"

namespace remont {

// The double click is bound after the keys, as the list box is filled by them.
ObjectType ListBoxType() {
  ObjectType row = ControlRow<TSkListBox>("list_box", ObjectList::ListBox);
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<TSkListBox, kAnchor | kSkinObject>({
      {"action", TextKey<TSkListBox, &TSkListBox::ActionTemplate>, KeyValue::Action},
      {"load",
       [](PropertyTarget& t, TSkListBox& l, const std::string& v) { l.LoadList(t.Stract.Context().Loader, v); }},
      {"multiselect",
       [](PropertyTarget& t, TSkListBox& l, const std::string& v) { l.SetMultiSelect(t.Bool(v, false)); }},
  });
  row.AfterKeys = ClicksRun<TSkListBox, &TSkListBox::DoubleClicked>;
  row.Click = ClickOf<TSkListBox>([](TSkStract&, TSkListBox& l) {
    const std::string value = l.ValueAt(l.currentRow());
    return PlainAction(value.empty() ? "" : FillAction(l.ActionTemplate, value, true));
  });
  return row;
}

ObjectType ComboBoxType() {
  ObjectType row = ControlRow<TSkComboBox>("combo_box", ObjectList::ComboBox);
  row.Bind = ClicksRun<TSkComboBox, &TSkComboBox::Changed>;
  row.SetKey = KeyBranch<TSkComboBox, kAnchor | kSkinFile>({
      {"action", TextKey<TSkComboBox, &TSkComboBox::ActionTemplate>, KeyValue::Action},
      {"count_line", [](PropertyTarget& t, TSkComboBox& c, const std::string& v) { c.setMaxVisibleItems(t.Int(v)); }},
      {"load",
       [](PropertyTarget& t, TSkComboBox& c, const std::string& v) {
         c.LoadList(t.Stract.Context().Loader, v);
         c.setCurrentIndex(0);
       }},
      {"read_only", [](PropertyTarget& t, TSkComboBox& c, const std::string& v) { c.SetReadOnly(t.Bool(v, false)); }},
  });
  row.Click = ClickOf<TSkComboBox>([](TSkStract&, TSkComboBox& c) {
    return PlainAction(c.currentIndex() >= 0 ? FillAction(c.ActionTemplate, c.SelectedValue(), false) : "");
  });
  return row;
}

}  // namespace remont
