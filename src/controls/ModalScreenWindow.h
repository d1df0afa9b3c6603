#pragma once
#include "controls/SkinnedWindow.h"

namespace remont {

// The window a structure file opens as a modal window of its own.
class ModalScreenWindow : public SkinnedWindow {
  Q_OBJECT
 public:
  using SkinnedWindow::SkinnedWindow;
};

}  // namespace remont
