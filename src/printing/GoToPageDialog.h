#pragma once
// The go-to-page dialog: a page number between 1 and the page count.
#include <optional>

#include "printing/SkinnedDialog.h"

namespace remont {

class Button;
class Label;
class SpinBox;

class GoToPageDialog : public SkinnedDialog {
  Q_OBJECT
 public:
  explicit GoToPageDialog(QWidget* owner);

  void OKBtnClick() { EndDialog(kModalOk); }
  void CancelBtnClick() { EndDialog(kModalCancel); }

  Label* lbIMessage = nullptr;
  SpinBox* PageNum = nullptr;
  Button* OKBtn = nullptr;
  Button* CancelBtn = nullptr;

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
};

// The dialog with value shown and maximum as the limit, over the modal window up (the
// preview) or else owner, whose message font its message takes; the number chosen, none
// when cancelled.
std::optional<int> AskGoPage(QWidget* owner, int value, int maximum);

}  // namespace remont
