// Splitters, labels, track bars, edit boxes, progress bars, pictures and spin edits.
#include "controls/SkEditBox.h"
#include "controls/SkLabel.h"
#include "controls/SkPic.h"
#include "controls/SkProgressBar.h"
#include "controls/SkSpinEdit.h"
#include "controls/SkSplitter.h"
#include "controls/SkTrackBar.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/SetterKeys.h"
#include "views/SkHtml.h"

namespace remont {

// A splitter takes no "anchor": it is aligned to a side.
ObjectType SplitterType() {
  ObjectType row = TypeRow("split");
  row.Create = CreateOn<TSkSplitter>;
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<TSkSplitter>({{"skin", SkinObjectKey<TSkSplitter>}});
  row.List = ObjectList::Split;
  return row;
}

ObjectType LabelType() {
  ObjectType row = TypeRow("label");
  row.Create = CreateOn<TSkLabel>;
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<TSkLabel>({
      {"url", [](PropertyTarget& t, TSkLabel& l, const std::string& v) { l.SetUrlLook(t.Bool(v, false)); }},
      {"anchor", AnchorKey<TSkLabel>},
      {"caption", [](PropertyTarget&, TSkLabel& l, const std::string& v) { l.SetCaption(v); }},
      {"hint", HintKey<TSkLabel>},
      {"font", FontKey<TSkLabel, QPalette::WindowText>},
      {"text_align", [](PropertyTarget&, TSkLabel& l, const std::string& v) { l.SetTextAlign(ParseTextAlign(v)); }},
      {"html_title", [](PropertyTarget& t, TSkLabel& l, const std::string& v) {
         if (TSkHtml* html = t.Stract.GetHtml(v)) html->TitleLabel = &l;
       }},
      {"word_wrap", [](PropertyTarget& t, TSkLabel& l, const std::string& v) { l.setWordWrap(t.Bool(v, false)); }},
      {"auto_size", [](PropertyTarget& t, TSkLabel& l, const std::string& v) { l.SetAutoSize(t.Bool(v, false)); }},
      {"skin", SkinObjectKey<TSkLabel>},
  });
  row.AfterKeys = DragsWindow<TSkLabel>;
  row.List = ObjectList::Label;
  return row;
}

// A player's "track_bar" key makes it the player's position bar.
ObjectType TrackBarType() {
  ObjectType row = TypeRow("track_bar");
  row.Create = CreateOn<TSkTrackBar>;
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<TSkTrackBar>({
      {"anchor", AnchorKey<TSkTrackBar>},
      {"hint", HintKey<TSkTrackBar>},
      {"skin", SkinObjectKey<TSkTrackBar>},
  });
  row.List = ObjectList::TrackBar;
  return row;
}

// "min_link" names a digits-only box made before this one.
ObjectType EditBoxType() {
  ObjectType row = TypeRow("edit_box");
  row.Create = CreateOn<TSkEditBox>;
  row.Bind = [](TSkStract& s, QWidget* control) {
    auto* box = static_cast<TSkEditBox*>(control);
    box->clear();
    BindKeyDown(s, box);
  };
  row.SetKey = KeyBranch<TSkEditBox>({
      {"anchor", AnchorKey<TSkEditBox>},
      {"action", TextKey<TSkEditBox, &TSkEditBox::EnterAction>},
      {"hint", HintKey<TSkEditBox>},
      {"only_number", [](PropertyTarget& t, TSkEditBox& e, const std::string& v) { e.OnlyNumber = t.Bool(v, false); }},
      {"min_link", [](PropertyTarget& t, TSkEditBox& e, const std::string& v) {
         e.SetMinLink(t.Stract.GetEditBox(v));
       }},
  });
  row.List = ObjectList::EditBox;
  return row;
}

ObjectType ProgressBarType() {
  ObjectType row = TypeRow("progress_bar");
  row.Create = CreateOn<TSkProgressBar>;
  row.SetKey = KeyBranch<TSkProgressBar>({
      {"anchor", AnchorKey<TSkProgressBar>},
      {"hint", HintKey<TSkProgressBar>},
  });
  row.List = ObjectList::ProgressBar;
  return row;
}

ObjectType PicType() {
  ObjectType row = TypeRow("pic");
  row.Create = CreateOn<TSkPic>;
  row.SetKey = KeyBranch<TSkPic>({
      {"anchor", AnchorKey<TSkPic>},
      {"skin", SkinObjectKey<TSkPic>},
  });
  row.AfterKeys = DragsWindow<TSkPic>;
  row.List = ObjectList::Pic;
  return row;
}

ObjectType SpinEditType() {
  ObjectType row = TypeRow("spin_edit");
  row.Create = CreateOn<TSkSpinEdit>;
  row.SetKey = KeyBranch<TSkSpinEdit>({
      {"anchor", AnchorKey<TSkSpinEdit>},
      {"hint", HintKey<TSkSpinEdit>},
      {"max", [](PropertyTarget& t, TSkSpinEdit& e, const std::string& v) { e.SetMaxLimit(t.Int(v)); }},
      {"min", [](PropertyTarget& t, TSkSpinEdit& e, const std::string& v) { e.SetMinLimit(t.Int(v)); }},
  });
  row.List = ObjectList::SpinEdit;
  return row;
}

}  // namespace remont
