#pragma once
// The print preview window: made once at start and kept idle until a page is previewed.
#include "controls/TSkForm.h"

namespace remont {

class TfrmPreviewForm : public TSkForm {
  Q_OBJECT
 public:
  TfrmPreviewForm();
};

}  // namespace remont
