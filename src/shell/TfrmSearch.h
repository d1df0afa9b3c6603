#pragma once
// The search window exists from start to end and is shown without blocking the main
// window.
#include <memory>

#include "controls/TSkForm.h"

namespace remont {

class TSkStract;

class TfrmSearch : public TSkForm {
  Q_OBJECT
 public:
  TfrmSearch();
  ~TfrmSearch() override;

  // The search screen's interpreter; none until the manual has a search screen.
  std::unique_ptr<TSkStract> SearchStract;
};

}  // namespace remont
