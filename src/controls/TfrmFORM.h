#pragma once
#include "controls/TSkForm.h"

namespace remont {

// The window a structure file opens as a modal window of its own.
class TfrmFORM : public TSkForm {
  Q_OBJECT
 public:
  using TSkForm::TSkForm;
};

}  // namespace remont
