#pragma once
// The status window shown while a document is laid out into pages or printed: it names
// the page being worked on and lets the user stop the work.
#include <functional>
#include <string>

#include "printing/SkinnedDialog.h"

class QPrinter;

namespace remont {

class PageBrowser;
class RecordedPages;
class Button;
class Label;
class UserPrompts;

class PrintStatusDialog : public SkinnedDialog {
  Q_OBJECT
 public:
  PrintStatusDialog(QWidget* owner, UserPrompts& prompts);

  // Each is true when the user cancelled. An error on the way is shown; the window then
  // stays until the user closes it, which counts as a cancel.
  bool RunPreview(PageBrowser& viewer, RecordedPages& printer);
  bool RunPrint(PageBrowser& viewer, QPrinter& printer, int fromPage, int toPage);

  // The viewer's page event while the work runs.
  void StatusPage(int page, bool& stop);
  void CancelButtonClick() { CancelRequested = true; }

  bool CancelRequested = false;
  Label* StatusLine = nullptr;
  Button* CancelButton = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool Run(PageBrowser& viewer, const std::function<void()>& work);
  void DoWork(const std::function<void()>& work);

  UserPrompts& Prompts;
  bool Working = false;
};

}  // namespace remont
