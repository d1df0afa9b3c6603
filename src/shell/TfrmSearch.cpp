#include "shell/TfrmSearch.h"

#include "interpreter/TSkStract.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"

namespace remont {

TfrmSearch::TfrmSearch() {
  setObjectName("frmSearch");
  setWindowTitle(ToWide(shell::SearchCaption()));
  resize(367, 342);
}

TfrmSearch::~TfrmSearch() = default;

}  // namespace remont
