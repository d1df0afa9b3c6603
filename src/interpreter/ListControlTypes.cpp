// List boxes and combo boxes: lines with hidden values, filled from list resources, and
// an action template filled with the value picked.
#include "controls/ComboBox.h"
#include "controls/ListBox.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/SetterKeys.h"

namespace remont {

namespace {

// The double click is bound after the keys, as the list box is filled by them.
ObjectType ListBoxType() {
  ObjectType row = ControlRow<ListBox>("list_box", ObjectList::ListBox);
  row.DefaultTheme = true;
  // Differs from the combo box in one flag: WithSkinObject here, WithSkinFile there.
  row.SetKey = KeyBranch<ListBox, WithAnchor | WithHint | WithSkinObject | WithLabel>({
      {"action", TextKey<ListBox, &ListBox::ActionTemplate>, KeyValue::Action},
      {"load",
       [](PropertyTarget& t, ListBox& l, const std::string& v) { l.LoadList(t.Interpreter.Context().Loader, v); }},
      {"multiselect", [](PropertyTarget& t, ListBox& l, const std::string& v) { l.SetMultiSelect(t.Bool(v, false)); }},
  });
  row.AfterKeys = ClicksRun<ListBox, &ListBox::DoubleClicked>;
  row.Click = ClickOf<ListBox>([](ScreenInterpreter&, ListBox& l) {
    // The value is read from the row current when the click runs, not kept from an earlier one. If
    // it is empty the action is empty too, so the template is never filled with an empty value.
    const std::string value = l.ValueAt(l.currentRow());
    return PlainAction(value.empty() ? "" : FillAction(l.ActionTemplate, value, true));
  });
  return row;
}

ObjectType ComboBoxType() {
  ObjectType row = ControlRow<ComboBox>("combo_box", ObjectList::ComboBox);
  // Changed is bound through Bind, not through AfterKeys as the list box's double click is.
  row.Bind = ClicksRun<ComboBox, &ComboBox::Changed>;
  row.SetKey = KeyBranch<ComboBox, WithAnchor | WithHint | WithSkinFile | WithLabel>({
      {"action", TextKey<ComboBox, &ComboBox::ActionTemplate>, KeyValue::Action},
      {"count_line", [](PropertyTarget& t, ComboBox& c, const std::string& v) { c.setMaxVisibleItems(t.Int(v)); }},
      {"load",
       [](PropertyTarget& t, ComboBox& c, const std::string& v) {
         c.LoadList(t.Interpreter.Context().Loader, v);
         // Must follow LoadList, since index 0 needs a line to select. Qt keeps a combo box
         // without lines at index -1, the case the click handler tests for.
         c.setCurrentIndex(0);
       }},
      {"read_only", [](PropertyTarget& t, ComboBox& c, const std::string& v) { c.SetReadOnly(t.Bool(v, false)); }},
  });
  row.Click = ClickOf<ComboBox>([](ScreenInterpreter&, ComboBox& c) {
    // Only the index is tested, not the value: a current line with an empty value still fills the
    // template, where the list box would give an empty action.
    return PlainAction(c.currentIndex() >= 0 ? FillAction(c.ActionTemplate, c.SelectedValue(), false) : "");
  });
  return row;
}

}  // namespace

void AddListControlTypes(ObjectTypeTable& table) {
  table.Add(ListBoxType());
  table.Add(ComboBoxType());
}

}  // namespace remont
