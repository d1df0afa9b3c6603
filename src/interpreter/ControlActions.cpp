// How a click, a change or a key on a control becomes an action: the class of the
// control that sent it decides, the first matching row of the table.
#include <optional>

#include "controls/SkButton.h"
#include "controls/SkCheckBox.h"
#include "controls/SkComboBox.h"
#include "controls/SkEditBox.h"
#include "controls/SkItem.h"
#include "controls/SkListBox.h"
#include "controls/SkPanel.h"
#include "controls/SkSpeedButton.h"
#include "controls/SkTree.h"
#include "interpreter/InterpreterMessages.h"
#include "interpreter/TSkStract.h"
#include "platform/QtText.h"

namespace remont {
namespace {

// The action a sender of the row's class runs; none when the sender is of another class.
using SenderRow = std::function<std::optional<RHelpAction>(TSkStract&, QObject*)>;

template <class T, class Build>
SenderRow Sender(Build build) {
  return [build](TSkStract& stract, QObject* sender) -> std::optional<RHelpAction> {
    T* control = qobject_cast<T*>(sender);
    if (!control) return std::nullopt;
    return build(stract, *control);
  };
}

RHelpAction Plain(std::string action) { return RHelpAction{std::move(action), 0, 0, 0}; }

// With the button's height and screen origin, so that a menu it pops up lies beneath it.
RHelpAction UnderButton(const std::string& action, const QWidget& button) {
  const QPoint origin = button.mapToGlobal(QPoint(0, 0));
  return RHelpAction{action, button.height(), origin.x(), origin.y()};
}

// The named controls follow the box first; a name that does not resolve is reported
// twice (by the lookup, then for the box) and the rest still follow.
RHelpAction CheckBoxAction(TSkStract& stract, TSkCheckBox& box) {
  const bool checked = box.isChecked();
  for (const std::string& name : box.EnableNames) {
    if (QWidget* control = stract.GetControl(name))
      control->setEnabled(checked);
    else
      stract.ReportError(messages::CheckEnableControl(ToAnsi(box.objectName())));
  }
  return Plain(FillAction(box.ActionTemplate, BoolToText(checked), true));
}

const std::vector<SenderRow>& SenderRows() {
  static const std::vector<SenderRow> rows{
      Sender<TSkComboBox>([](TSkStract&, TSkComboBox& c) {
        return Plain(c.currentIndex() >= 0 ? FillAction(c.ActionTemplate, c.SelectedValue(), false) : "");
      }),
      Sender<TSkTree>([](TSkStract&, TSkTree& t) {
        const std::string page = t.SelectedPage();
        return Plain(page.empty() ? "" : FillAction(t.ActionTemplate, page, true));
      }),
      // The extended tree's row comes with its class.
      Sender<TSkListBox>([](TSkStract&, TSkListBox& l) {
        const std::string value = l.ValueAt(l.currentRow());
        return Plain(value.empty() ? "" : FillAction(l.ActionTemplate, value, true));
      }),
      Sender<TSkButton>([](TSkStract&, TSkButton& b) { return UnderButton(b.ClickAction, b); }),
      Sender<TSkSpeedButton>([](TSkStract&, TSkSpeedButton& b) { return UnderButton(b.ClickAction, b); }),
      Sender<TSkItem>([](TSkStract&, TSkItem& i) { return Plain(i.Action); }),
      // The image's row comes with its class.
      Sender<TSkPanel>([](TSkStract&, TSkPanel& p) { return Plain(p.ClickAction); }),
      Sender<TSkCheckBox>(CheckBoxAction),
  };
  return rows;
}

constexpr int VK_RETURN = 13;

}  // namespace

void TSkStract::ControlClicked(QObject* sender) {
  for (const SenderRow& row : SenderRows()) {
    std::optional<RHelpAction> action = row(*this, sender);
    if (!action) continue;
    if (!action->Action.empty()) ExecuteAction(*action);
    return;
  }
}

// The key itself still reaches the control. The extended tree's space bar comes with
// its class.
void TSkStract::ControlKeyDown(QObject* sender, int key) {
  auto* box = qobject_cast<TSkEditBox*>(sender);
  if (box && key == VK_RETURN && !box->EnterAction.empty()) ExecuteActionText(box->EnterAction);
}

}  // namespace remont
