#pragma once
// The go-to-page dialog: a page number between 1 and the page count.
#include <optional>

#include "printing/TPrintDialogForm.h"

namespace remont {

class TSkButton;
class TSkLabel;
class TSkSpinEdit;

class TGoPageForm : public TPrintDialogForm {
  Q_OBJECT
 public:
  explicit TGoPageForm(QWidget* owner);

  void OKBtnClick() { EndDialog(mrOk); }
  void CancelBtnClick() { EndDialog(mrCancel); }

  TSkLabel* lbIMessage = nullptr;
  TSkSpinEdit* PageNum = nullptr;
  TSkButton* OKBtn = nullptr;
  TSkButton* CancelBtn = nullptr;

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
};

// The dialog with value shown and maximum as the limit, over the modal window up (the
// preview) or else owner, whose message font its message takes; the number chosen, none
// when cancelled.
std::optional<int> AskGoPage(QWidget* owner, int value, int maximum);

}  // namespace remont
