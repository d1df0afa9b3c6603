// The containers: panels, parent panels and scroll boxes hold the objects whose master
// they are.
#include "controls/ParentPanel.h"
#include "controls/SkPanel.h"
#include "controls/TeScrollBox.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/SetterKeys.h"
#include "platform/QtColor.h"

namespace remont {

// A panel shows no caption, so a "caption" key has nothing to change.
ObjectType PanelType() {
  ObjectType row = TypeRow("panel");
  row.Create = CreateOn<TSkPanel>;
  row.Bind = ClicksRun<TSkPanel, &TSkPanel::DoubleClicked>;
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<TSkPanel>({
      {"visible_ex", [](PropertyTarget& t, TSkPanel& p, const std::string& v) {
         if (t.Bool(v, true)) p.ShowOrHide();
       }},
      {"anchor", AnchorKey<TSkPanel>},
      {"action", TextKey<TSkPanel, &TSkPanel::ClickAction>},
      {"min_width", MinWidthKey<TSkPanel>},
      {"max_width", MaxWidthKey<TSkPanel>},
      {"min_height", MinHeightKey<TSkPanel>},
      {"skin", SkinObjectKey<TSkPanel>},
  });
  row.AfterKeys = DragsWindow<TSkPanel>;
  row.List = ObjectList::Panel;
  row.Container = true;
  row.Centrable = true;
  return row;
}

ObjectType ParentPanelType() {
  ObjectType row = TypeRow("parent_panel");
  row.Create = CreateOn<TParentPanel>;
  row.SetKey = KeyBranch<TParentPanel>({
      {"anchor", AnchorKey<TParentPanel>},
      {"min_width", MinWidthKey<TParentPanel>},
      {"min_height", MinHeightKey<TParentPanel>},
      {"color", [](PropertyTarget&, TParentPanel& p, const std::string& v) { p.SetColor(ToQColor(ParseColor(v))); }},
  });
  row.SetPercent = [](PropertyTarget& t, bool width, int percent) {
    auto* panel = qobject_cast<TParentPanel*>(t.Control);
    if (!panel) return;
    const std::string text = std::to_string(percent) + "%";
    if (width)
      panel->SetWidthText(text);
    else
      panel->SetHeightText(text);
  };
  row.AfterKeys = DragsWindow<TParentPanel>;
  row.List = ObjectList::ParentPanel;
  row.Container = true;
  row.Centrable = true;
  return row;
}

ObjectType ScrollBoxType() {
  ObjectType row = TypeRow("scroll_box");
  row.Create = CreateOn<TTeScrollBox>;
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<TTeScrollBox>({
      {"anchor", AnchorKey<TTeScrollBox>},
      {"skin", SkinObjectKey<TTeScrollBox>},
  });
  row.List = ObjectList::ScrollBox;
  row.Container = true;
  row.ChildParent = [](QWidget* box) { return static_cast<TTeScrollBox*>(box)->Client(); };
  return row;
}

}  // namespace remont
