#pragma once
// The about window: what its structure file shows, with no behaviour of its own. Built
// for one opening; its interpreter goes with it.
#include <memory>

#include "controls/SkinnedWindow.h"

namespace remont {

class ScreenInterpreter;
struct InterpreterContext;

class AboutWindow : public SkinnedWindow {
  Q_OBJECT
 public:
  AboutWindow(QWidget* owner, InterpreterContext& context);
  ~AboutWindow() override;

  // Builds the window from "struct_about.txt"; commands its screen does not know do
  // nothing. False when the building stopped at a fault: the window is not to be shown.
  bool FormCreate();

  std::unique_ptr<ScreenInterpreter> AboutScreen;

 private:
  InterpreterContext& Context;
};

}  // namespace remont
