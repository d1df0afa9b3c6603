// The containers: panels, parent panels and scroll boxes hold the objects whose master
// they are.
#include "controls/Panel.h"
#include "controls/ProportionalPanel.h"
#include "controls/ScrollArea.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/SetterKeys.h"
#include "platform/QtColor.h"

namespace remont {

namespace {

// A panel shows no caption, so a "caption" key has nothing to change. A panel centred
// on a side is centred again once the window is resized.
ObjectType PanelType() {
  ObjectType row = ControlRow<Panel>("panel", ObjectList::Panel);
  row.Bind = ClicksRun<Panel, &Panel::DoubleClicked>;
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<Panel, WithAnchor | WithSkinObject>({
      {"visible_ex",
       [](PropertyTarget& t, Panel& p, const std::string& v) {
         if (t.Bool(v, true)) p.ShowOrHide();
       }},
      {"action", TextKey<Panel, &Panel::ClickAction>, KeyValue::Action},
      {"min_width", MinWidthKey<Panel>},
      {"max_width", MaxWidthKey<Panel>},
      {"min_height", MinHeightKey<Panel>},
  });
  row.AfterKeys = DragsWindow<Panel>;
  row.Container = true;
  row.Centrable = true;
  row.Click = ClickOf<Panel>([](ScreenInterpreter&, Panel& p) { return PlainAction(p.ClickAction); });
  row.Resized = [](QWidget& panel) { static_cast<Panel&>(panel).Center(); };
  return row;
}

// A share that the user changed, e.g. with a splitter, is kept across a resize.
ObjectType ParentPanelType() {
  ObjectType row = ControlRow<ProportionalPanel>("parent_panel", ObjectList::ParentPanel);
  row.SetKey = KeyBranch<ProportionalPanel, WithAnchor>({
      {"min_width", MinWidthKey<ProportionalPanel>},
      {"min_height", MinHeightKey<ProportionalPanel>},
      {"color",
       [](PropertyTarget&, ProportionalPanel& p, const std::string& v) { p.SetColor(ToQColor(ParseColor(v))); }},
  });
  row.SetPercent = [](PropertyTarget& t, bool width, int percent) {
    auto* panel = qobject_cast<ProportionalPanel*>(t.Control);
    if (!panel) return;
    const std::string text = std::to_string(percent) + "%";
    if (width)
      panel->SetWidthText(text);
    else
      panel->SetHeightText(text);
  };
  row.AfterKeys = DragsWindow<ProportionalPanel>;
  row.Container = true;
  row.Centrable = true;
  row.Resizing = [](QWidget& panel) { static_cast<ProportionalPanel&>(panel).TakePercentFromSize(); };
  row.Resized = [](QWidget& control) {
    auto& panel = static_cast<ProportionalPanel&>(control);
    panel.Center();
    panel.ApplyPercent();
  };
  return row;
}

ObjectType ScrollBoxType() {
  ObjectType row = ControlRow<ScrollArea>("scroll_box", ObjectList::ScrollBox);
  row.DefaultTheme = true;
  row.SetKey = KeyBranch<ScrollArea, WithAnchor | WithSkinObject>({});
  row.Container = true;
  row.ChildParent = [](QWidget* box) { return static_cast<ScrollArea*>(box)->Client(); };
  return row;
}

}  // namespace

void AddContainerTypes(ObjectTypeTable& table) {
  table.Add(PanelType());
  table.Add(ParentPanelType());
  table.Add(ScrollBoxType());
}

}  // namespace remont
