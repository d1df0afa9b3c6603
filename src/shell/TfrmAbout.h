#pragma once
// The about window: what its structure file shows, with no behaviour of its own. Built
// for one opening; its interpreter goes with it.
#include <memory>

#include "controls/TSkForm.h"

namespace remont {

class TSkStract;
struct InterpreterContext;

class TfrmAbout : public TSkForm {
  Q_OBJECT
 public:
  TfrmAbout(QWidget* owner, InterpreterContext& context);
  ~TfrmAbout() override;

  // Builds the window from "struct_about.txt"; commands its screen does not know do
  // nothing.
  void FormCreate();

  std::unique_ptr<TSkStract> AboutStract;

 private:
  InterpreterContext& Context;
};

}  // namespace remont
