// Commands on the screen's simple controls: clicking buttons, speed buttons' down state,
// visibility, enabling, showing and hiding panels and splitters, combo box lists.
#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "controls/Panel.h"
#include "controls/Splitter.h"
#include "controls/ToolButton.h"
#include "interpreter/CommandTable.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/ScreenLookups.h"

namespace remont {
namespace {

void ClickButton(CommandCall& c) {
  if (Button* b = c.Screen.Lookups.Get<Button>(c.A1)) c.Screen.Click(b);
}

void ClickSpeedButton(CommandCall& c) {
  if (ToolButton* b = c.Screen.Lookups.Get<ToolButton>(c.A1)) c.Screen.Click(b);
}

void SpeedButtonDown(CommandCall& c) {
  if (ToolButton* b = c.Screen.Lookups.Get<ToolButton>(c.A1)) b->SetDown(ParseBool(c.A2, true));
}

void ToggleSpeedButton(CommandCall& c) {
  if (ToolButton* b = c.Screen.Lookups.Get<ToolButton>(c.A1)) b->ToggleDown();
}

void Visible(CommandCall& c) {
  if (QWidget* w = c.Screen.Lookups.GetControl(c.A1)) w->setVisible(ParseBool(c.A2, true));
}

void Enabled(CommandCall& c) {
  if (QWidget* w = c.Screen.Lookups.GetControl(c.A1)) w->setEnabled(ParseBool(c.A2, true));
}

void SplitterShowOrHide(CommandCall& c) {
  if (Splitter* s = c.Screen.Lookups.Get<Splitter>(c.A1)) s->ShowOrHide();
}

void PanelShowOrHide(CommandCall& c) {
  if (Panel* p = c.Screen.Lookups.Get<Panel>(c.A1)) p->ShowOrHide();
}

// No item, then the first: the box shows the new list from its top.
void ComboLoad(CommandCall& c) {
  ComboBox* box = c.Screen.Lookups.Get<ComboBox>(c.A1);
  if (!box) return;
  box->LoadList(c.Screen.Services.Loader, c.A2);
  box->setCurrentIndex(-1);
  box->setCurrentIndex(0);
}

}  // namespace

void AddControlCommands(CommandTable& table) {
  table.Add({"click_but", ClickButton});
  table.Add({"click_spbut", ClickSpeedButton});
  table.Add({"spbutton_down", SpeedButtonDown});
  table.Add({"sbutton_down", ToggleSpeedButton});
  table.Add({"visible", Visible});
  table.Add({"enabled", Enabled});
  table.Add({"split_show_or_hide", SplitterShowOrHide});
  table.Add({"panel_show_or_hide", PanelShowOrHide});
  table.Add({"combo_load", ComboLoad});
}

}  // namespace remont
