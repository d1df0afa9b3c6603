// Splitters, labels, track bars, edit boxes, progress bars, pictures and spin edits.
#include "controls/TSkEditBox.h"
#include "controls/TSkLabel.h"
#include "controls/TSkPic.h"
#include "controls/TSkProgressBar.h"
#include "controls/TSkSpinEdit.h"
#include "controls/TSkSplitter.h"
#include "controls/TSkTrackBar.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/SetterKeys.h"
#include "views/TSkHtml.h"

namespace remont {
namespace {

// The key handler compares against this Windows virtual key code, not against Qt::Key_Return,
// which has a different value.
constexpr int VK_RETURN = 13;

}  // namespace

// A splitter takes no "anchor": it is aligned to a side.
ObjectType SplitterType() {
  ObjectType row = ControlRow<TSkSplitter>("split", ObjectList::Split);
  row.DefaultTheme = true;
  // With no keys of its own, a splitter takes "skin" here and gets its place and size from the
  // common keys.
  row.SetKey = KeyBranch<TSkSplitter, kSkinObject>({});
  return row;
}

ObjectType LabelType() {
  ObjectType row = ControlRow<TSkLabel>("label", ObjectList::Label);
  row.DefaultTheme = true;
  // "caption" is the label's own entry because it goes through SetCaption rather than the shared
  // setText; that is why kCaption is not among the flags.
  row.SetKey = KeyBranch<TSkLabel, kAnchor | kHint | kSkinObject>({
      {"url", [](PropertyTarget& t, TSkLabel& l, const std::string& v) { l.SetUrlLook(t.Bool(v, false)); }},
      {"caption", [](PropertyTarget&, TSkLabel& l, const std::string& v) { l.SetCaption(v); }},
      {"font", FontKey<TSkLabel, QPalette::WindowText>},
      {"text_align", [](PropertyTarget&, TSkLabel& l, const std::string& v) { l.SetTextAlign(ParseTextAlign(v)); }},
      {"html_title", [](PropertyTarget& t, TSkLabel& l, const std::string& v) {
         // The page view must have been made before this label: when Get finds none of that name,
         // the key has no effect and the view gets no title label.
         if (TSkHtml* html = t.Stract.Get<TSkHtml>(v)) html->TitleLabel = &l;
       }},
      {"word_wrap", [](PropertyTarget& t, TSkLabel& l, const std::string& v) { l.setWordWrap(t.Bool(v, false)); }},
      {"auto_size", [](PropertyTarget& t, TSkLabel& l, const std::string& v) { l.SetAutoSize(t.Bool(v, false)); }},
  });
  row.AfterKeys = DragsWindow<TSkLabel>;
  return row;
}

// A player's "track_bar" key makes it the player's position bar.
ObjectType TrackBarType() {
  ObjectType row = ControlRow<TSkTrackBar>("track_bar", ObjectList::TrackBar);
  row.DefaultTheme = true;
  // The shared keys are all it takes; its range and position are not set from the section.
  row.SetKey = KeyBranch<TSkTrackBar, kAnchor | kHint | kSkinObject>({});
  return row;
}

// "min_link" names a digits-only box made before this one. Enter runs the box's action.
ObjectType EditBoxType() {
  ObjectType row = ControlRow<TSkEditBox>("edit_box", ObjectList::EditBox);
  row.Bind = [](TSkStract& s, QWidget* control) {
    auto* box = static_cast<TSkEditBox*>(control);
    // Done in Bind, before the section's keys are applied, so a new box starts without text.
    box->clear();
    BindKeyDown(s, box);
  };
  // "action" is only stored here and runs later from the Key handler. Its KeyValue::Action mark
  // puts it among the branch's Values.
  row.SetKey = KeyBranch<TSkEditBox, kAnchor | kHint>({
      {"action", TextKey<TSkEditBox, &TSkEditBox::EnterAction>, KeyValue::Action},
      {"only_number", [](PropertyTarget& t, TSkEditBox& e, const std::string& v) { e.OnlyNumber = t.Bool(v, false); }},
      {"min_link",
       [](PropertyTarget& t, TSkEditBox& e, const std::string& v) { e.SetMinLink(t.Stract.Get<TSkEditBox>(v)); }},
  });
  // Key code 13 yields the stored EnterAction; any other code, such as 65, yields an empty action.
  row.Key = KeyOf<TSkEditBox>(
      [](TSkStract&, TSkEditBox& e, int key) { return PlainAction(key == VK_RETURN ? e.EnterAction : ""); });
  return row;
}

ObjectType ProgressBarType() {
  ObjectType row = ControlRow<TSkProgressBar>("progress_bar", ObjectList::ProgressBar);
  // No skin flag is given, so a "skin" key in this section counts as unknown and is reported when
  // a watch is set.
  row.SetKey = KeyBranch<TSkProgressBar, kAnchor | kHint>({});
  return row;
}

ObjectType PicType() {
  ObjectType row = ControlRow<TSkPic>("pic", ObjectList::Pic);
  // A picture takes no "hint": KeyBranch returns false for it, and SetProperty reports the key if
  // a watch is set.
  row.SetKey = KeyBranch<TSkPic, kAnchor | kSkinObject>({});
  row.AfterKeys = DragsWindow<TSkPic>;
  return row;
}

ObjectType SpinEditType() {
  ObjectType row = ControlRow<TSkSpinEdit>("spin_edit", ObjectList::SpinEdit);
  // The limits are applied one at a time in file order, so the first is set while the other still
  // has its earlier value. They use Int, not Extent, so they are not cut to screen sizes, and
  // "1.5" throws ConversionError.
  row.SetKey = KeyBranch<TSkSpinEdit, kAnchor | kHint>({
      {"max", [](PropertyTarget& t, TSkSpinEdit& e, const std::string& v) { e.SetMaxLimit(t.Int(v)); }},
      {"min", [](PropertyTarget& t, TSkSpinEdit& e, const std::string& v) { e.SetMinLimit(t.Int(v)); }},
  });
  return row;
}

}  // namespace remont
