#pragma once
// The status window shown while a document is laid out into pages or printed: it names
// the page being worked on and lets the user stop the work.
#include <functional>
#include <string>

#include "printing/TPrintDialogForm.h"

class QPrinter;

namespace remont {

class THtmlEx;
class TMetaFilePrinter;
class TSkButton;
class TSkLabel;
class UserPrompts;

class TPrnStatusForm : public TPrintDialogForm {
  Q_OBJECT
 public:
  TPrnStatusForm(QWidget* owner, UserPrompts& prompts);

  // Each is true when the user cancelled. An error on the way is shown; the window then
  // stays until the user closes it, which counts as a cancel.
  bool RunPreview(THtmlEx& viewer, TMetaFilePrinter& printer);
  bool RunPrint(THtmlEx& viewer, QPrinter& printer, int fromPage, int toPage);

  // The viewer's page event while the work runs.
  void StatusPage(int page, bool& stop);
  void CancelButtonClick() { CancelRequested = true; }

  bool CancelRequested = false;
  TSkLabel* StatusLine = nullptr;
  TSkButton* CancelButton = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool Run(THtmlEx& viewer, const std::function<void()>& work);
  void DoWork(const std::function<void()>& work);

  UserPrompts& Prompts;
  bool Working = false;
};

}  // namespace remont
