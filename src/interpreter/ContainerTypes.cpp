// The containers: panels, parent panels and scroll boxes hold the objects whose master
// they are.
#include "controls/TParentPanel.h"
#include "controls/TSkPanel.h"
#include "controls/TTeScrollBox.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/SetterKeys.h"
#include "platform/QtColor.h"

namespace remont {

// A panel shows no caption, so a "caption" key has nothing to change. A panel centred
// on a side is centred again once the window is resized.
ObjectType PanelType() {
  ObjectType row = ControlRow<TSkPanel>("panel", ObjectList::Panel);
  row.Bind = ClicksRun<TSkPanel, &TSkPanel::DoubleClicked>;
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<TSkPanel, kAnchor | kSkinObject>({
      {"visible_ex",
       [](PropertyTarget& t, TSkPanel& p, const std::string& v) {
         if (t.Bool(v, true)) p.ShowOrHide();
       }},
      {"action", TextKey<TSkPanel, &TSkPanel::ClickAction>, KeyValue::Action},
      {"min_width", MinWidthKey<TSkPanel>},
      {"max_width", MaxWidthKey<TSkPanel>},
      {"min_height", MinHeightKey<TSkPanel>},
  });
  row.AfterKeys = DragsWindow<TSkPanel>;
  row.Container = true;
  row.Centrable = true;
  row.Click = ClickOf<TSkPanel>([](TSkStract&, TSkPanel& p) { return PlainAction(p.ClickAction); });
  row.Resized = [](QWidget& panel) { static_cast<TSkPanel&>(panel).Center(); };
  return row;
}

// A share that the user changed, e.g. with a splitter, is kept across a resize.
ObjectType ParentPanelType() {
  ObjectType row = ControlRow<TParentPanel>("parent_panel", ObjectList::ParentPanel);
  row.SetKey = KeyBranch<TParentPanel, kAnchor>({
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
  row.Container = true;
  row.Centrable = true;
  row.Resizing = [](QWidget& panel) { static_cast<TParentPanel&>(panel).TakePercentFromSize(); };
  row.Resized = [](QWidget& control) {
    auto& panel = static_cast<TParentPanel&>(control);
    panel.Center();
    panel.ApplyPercent();
  };
  return row;
}

ObjectType ScrollBoxType() {
  ObjectType row = ControlRow<TTeScrollBox>("scroll_box", ObjectList::ScrollBox);
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<TTeScrollBox, kAnchor | kSkinObject>({});
  row.Container = true;
  row.ChildParent = [](QWidget* box) { return static_cast<TTeScrollBox*>(box)->Client(); };
  return row;
}

}  // namespace remont
