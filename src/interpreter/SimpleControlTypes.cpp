// Splitters, labels, track bars, edit boxes, progress bars, pictures and spin edits.
#include "controls/Label.h"
#include "controls/LineEdit.h"
#include "controls/PictureBox.h"
#include "controls/ProgressBar.h"
#include "controls/ScreenReaderNames.h"
#include "controls/SpinBox.h"
#include "controls/Splitter.h"
#include "controls/TrackBar.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/SetterKeys.h"
#include "views/PageView.h"

namespace remont {
namespace {

// The key code that the Key handler of the edit box compares with.
constexpr int kVkReturn = 13;

// A splitter takes no "anchor": it is aligned to a side.
ObjectType SplitterType() {
  ObjectType row = ControlRow<Splitter>("split", ObjectList::Split);
  row.DefaultTheme = true;
  // With no rows of its own the branch knows "skin" alone, and KeyBranch answers false to every
  // other key.
  row.SetKey = KeyBranch<Splitter, WithSkinObject>({});
  return row;
}

ObjectType LabelType() {
  ObjectType row = ControlRow<Label>("label", ObjectList::Label);
  row.DefaultTheme = true;
  // The caption goes through SetCaption, so WithCaption, whose shared key calls setText instead,
  // is left out.
  row.SetKey = KeyBranch<Label, WithAnchor | WithHint | WithSkinObject>({
      {"url", [](PropertyTarget& t, Label& l, const std::string& v) { l.SetUrlLook(t.Bool(v, false)); }},
      {"caption", [](PropertyTarget&, Label& l, const std::string& v) { l.SetCaption(v); }},
      {"font", FontKey<Label, QPalette::WindowText>},
      {"text_align", [](PropertyTarget&, Label& l, const std::string& v) { l.SetTextAlign(ParseTextAlign(v)); }},
      {"html_title", [](PropertyTarget& t, Label& l, const std::string& v) {
         // The lookup must find the page view at the moment this key is applied. Otherwise the key
         // does nothing, and nothing here ties the two later.
         if (PageView* html = t.Interpreter.Lookups().Get<PageView>(v)) {
           html->TitleLabel = &l;
           // The tie is the one LabelKey makes, written from the other side: here the label names
           // the control, there the control names its label.
           TieLabel(l, *html);
         }
       }},
      {"word_wrap", [](PropertyTarget& t, Label& l, const std::string& v) { l.SetWordWrap(t.Bool(v, false)); }},
      {"auto_size", [](PropertyTarget& t, Label& l, const std::string& v) { l.SetAutoSize(t.Bool(v, false)); }},
  });
  row.AfterKeys = DragsWindow<Label>;
  return row;
}

// A player's "track_bar" key makes it the player's position bar.
ObjectType TrackBarType() {
  ObjectType row = ControlRow<TrackBar>("track_bar", ObjectList::TrackBar);
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<TrackBar, WithAnchor | WithHint | WithSkinObject>({});
  return row;
}

// "min_link" names a digits-only box made before this one. Enter runs the box's action.
ObjectType EditBoxType() {
  ObjectType row = ControlRow<LineEdit>("edit_box", ObjectList::EditBox);
  row.Bind = [](ScreenInterpreter& s, QWidget* control) {
    // The cast is unchecked and relies on this row making its controls as LineEdit, the class
    // given to ControlRow above.
    auto* box = static_cast<LineEdit*>(control);
    box->clear();
    BindKeyDown(s, box);
  };
  // The "action" row is marked KeyValue::Action, which KeyBranch copies into the branch's Values
  // beside the key; the other rows stay KeyValue::Plain. Applying "action" runs nothing: TextKey
  // stores the string in EnterAction, where the Key handler below reads it.
  row.SetKey = KeyBranch<LineEdit, WithAnchor | WithHint | WithLabel>({
      {"action", TextKey<LineEdit, &LineEdit::EnterAction>, KeyValue::Action},
      {"only_number", [](PropertyTarget& t, LineEdit& e, const std::string& v) { e.OnlyNumber = t.Bool(v, false); }},
      {"min_link", [](PropertyTarget& t, LineEdit& e,
                      const std::string& v) { e.SetMinLink(t.Interpreter.Lookups().Get<LineEdit>(v)); }},
  });
  // Code 13 passes on the EnterAction the box holds at that moment; any other key passes an empty
  // text to PlainAction.
  row.Key = KeyOf<LineEdit>(
      [](ScreenInterpreter&, LineEdit& e, int key) { return PlainAction(key == kVkReturn ? e.EnterAction : ""); });
  return row;
}

ObjectType ProgressBarType() {
  ObjectType row = ControlRow<ProgressBar>("progress_bar", ObjectList::ProgressBar);
  // No skin flag is given, so "skin" is an unknown key for a progress bar.
  row.SetKey = KeyBranch<ProgressBar, WithAnchor | WithHint>({});
  return row;
}

ObjectType PicType() {
  ObjectType row = ControlRow<PictureBox>("pic", ObjectList::Pic);
  row.SetKey = KeyBranch<PictureBox, WithAnchor | WithSkinObject>({});
  row.AfterKeys = DragsWindow<PictureBox>;
  return row;
}

ObjectType SpinEditType() {
  ObjectType row = ControlRow<SpinBox>("spin_edit", ObjectList::SpinEdit);
  // The shared keys are appended after the own rows, so the table is searched in the order "max",
  // "min", "anchor", "hint", "label". Each limit has its own key, so a spin edit may be given one
  // without the other.
  row.SetKey = KeyBranch<SpinBox, WithAnchor | WithHint | WithLabel>({
      {"max", [](PropertyTarget& t, SpinBox& e, const std::string& v) { e.SetMaxLimit(t.Int(v)); }},
      {"min", [](PropertyTarget& t, SpinBox& e, const std::string& v) { e.SetMinLimit(t.Int(v)); }},
  });
  return row;
}

}  // namespace

// The row functions are local to this file, so a type written here reaches the table only through
// a line in this list.
void AddSimpleControlTypes(ObjectTypeTable& table) {
  table.Add(SplitterType());
  table.Add(LabelType());
  table.Add(TrackBarType());
  table.Add(EditBoxType());
  table.Add(ProgressBarType());
  table.Add(PicType());
  table.Add(SpinEditType());
}

}  // namespace remont
