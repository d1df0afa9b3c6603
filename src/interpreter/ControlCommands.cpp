// Commands on the screen's simple controls: clicking buttons, speed buttons' down state,
// visibility, enabling, showing and hiding panels and splitters, combo box lists.
#include "controls/TSkButton.h"
#include "controls/TSkComboBox.h"
#include "controls/TSkPanel.h"
#include "controls/TSkSpeedButton.h"
#include "controls/TSkSplitter.h"
#include "interpreter/CommandTable.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/TSkStract.h"

namespace remont {
namespace {

void ClickButton(CommandCall& c) {
  if (TSkButton* b = c.Stract.Get<TSkButton>(c.A1)) c.Stract.ControlClicked(b);
}

void ClickSpeedButton(CommandCall& c) {
  if (TSkSpeedButton* b = c.Stract.Get<TSkSpeedButton>(c.A1)) c.Stract.ControlClicked(b);
}

void SpeedButtonDown(CommandCall& c) {
  if (TSkSpeedButton* b = c.Stract.Get<TSkSpeedButton>(c.A1)) b->SetDown(ParseBool(c.A2, true));
}

void ToggleSpeedButton(CommandCall& c) {
  if (TSkSpeedButton* b = c.Stract.Get<TSkSpeedButton>(c.A1)) b->ToggleDown();
}

void Visible(CommandCall& c) {
  if (QWidget* w = c.Stract.GetControl(c.A1)) w->setVisible(ParseBool(c.A2, true));
}

void Enabled(CommandCall& c) {
  if (QWidget* w = c.Stract.GetControl(c.A1)) w->setEnabled(ParseBool(c.A2, true));
}

void SplitterShowOrHide(CommandCall& c) {
  if (TSkSplitter* s = c.Stract.Get<TSkSplitter>(c.A1)) s->ShowOrHide();
}

void PanelShowOrHide(CommandCall& c) {
  if (TSkPanel* p = c.Stract.Get<TSkPanel>(c.A1)) p->ShowOrHide();
}

// No item, then the first: the box shows the new list from its top.
void ComboLoad(CommandCall& c) {
  TSkComboBox* box = c.Stract.Get<TSkComboBox>(c.A1);
  if (!box) return;
  box->LoadList(c.Stract.Context().Loader, c.A2);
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
