/*
 * Sets up the idle preview window with its object name, caption and starting size.
 */
#include "printing/TfrmPreviewForm.h"

#include "platform/QtText.h"
#include "support/CodePage.h"

namespace remont {

TfrmPreviewForm::TfrmPreviewForm() {
  setObjectName("frmPreviewForm");
  setWindowTitle(ToWide(Utf8ToAnsi("Предварительный просмотр").value_or("")));
  resize(783, 540);
}

}  // namespace remont
