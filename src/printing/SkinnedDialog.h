#pragma once
// The designed dialogs of printing: a skinned window whose parts sit on a body that
// covers the client area, with a modal result as the platform's dialogs have.
#include "controls/SkinnedWindow.h"

namespace remont {

// The platform's modal results.
constexpr int kModalNone = 0;
constexpr int kModalOk = 1;
constexpr int kModalCancel = 2;

class SkinnedDialog : public SkinnedWindow {
  Q_OBJECT
 public:
  explicit SkinnedDialog(QWidget* owner);

  // Sizes the window so that its client area is width x height, centred on the screen.
  void SetClientSize(int width, int height);
  // Shows it modally; the modal result set meanwhile (kModalNone when none was).
  int ShowDialog();
  // Sets the result and closes the window.
  void EndDialog(int result);

 protected:
  void resizeEvent(QResizeEvent* event) override;

  QWidget* Body = nullptr;
};

}  // namespace remont
