/*
 * Runs page formatting or printing inside a modal status window and reports whether it was
 * cancelled. RunPreview and RunPrint wrap their job in a lambda for Run, which hooks the viewer's
 * page event, queues DoWork and opens the modal loop. During the work StatusPage updates the label
 * and passes a stop request back to the viewer; DoWork then closes the window with the result that
 * Run turns into its answer.
 */
#include "printing/PrintStatusDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

#include "controls/Button.h"
#include "controls/Label.h"
#include "platform/ErrorBoundary.h"
#include "platform/QtText.h"
#include "printing/HtmlPrinting.h"
#include "printing/PrintTexts.h"
#include "views/PageBrowser.h"

namespace remont {

PrintStatusDialog::PrintStatusDialog(QWidget* owner, UserPrompts& prompts) : SkinnedDialog(owner), Prompts(prompts) {
  setObjectName("PrnStatusForm");
  setWindowTitle(ToWide(print::StatusCaption()));
  SetClientSize(245, 94);
  CancelButton = new Button(Body);
  CancelButton->setObjectName("CancelButton");
  CancelButton->setGeometry(88, 56, 75, 25);
  CancelButton->setText(ToWide(print::CancelCaption()));
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
  StatusLine = new Label(Body);
  StatusLine->setGeometry(8, 24, 233, 13);
  StatusLine->SetAutoSize(false);
  StatusLine->SetTextAlign(TextAlignment::Center);
  StatusLine->SetCaption("XXXXXXXX");
}

bool PrintStatusDialog::RunPreview(PageBrowser& viewer, RecordedPages& printer) {
  return Run(viewer, [&] { FormatForPreview(viewer, printer); });
}

bool PrintStatusDialog::RunPrint(PageBrowser& viewer, QPrinter& printer, int fromPage, int toPage) {
  return Run(viewer, [&] { PrintPageRange(viewer, printer, fromPage, toPage); });
}

bool PrintStatusDialog::Run(PageBrowser& viewer, const std::function<void()>& work) {
  viewer.OnPageEvent = [this](int page, bool& stop) { StatusPage(page, stop); };
  // The work starts once the window is up, inside its modal loop.
  QTimer::singleShot(0, this, [this, work] { DoWork(work); });
  int result = kModalNone;
  try {
    result = ShowDialog();
  } catch (...) {
    // The handler captures this dialog, so it is cleared on the exception path as well as the
    // normal one.
    viewer.OnPageEvent = nullptr;
    throw;
  }
  viewer.OnPageEvent = nullptr;
  // Anything but kModalOk counts as cancelled, so a window closed after an error, with no result
  // set, gives true.
  return result != kModalOk;
}

void PrintStatusDialog::DoWork(const std::function<void()>& work) {
  Working = true;
  const bool done = RunGuarded(Prompts, work);
  // Cleared before EndDialog, because closeEvent refuses its close() while Working is set.
  Working = false;
  if (done) EndDialog(CancelRequested ? kModalCancel : kModalOk);
}

void PrintStatusDialog::StatusPage(int page, bool& stop) {
  if (CancelRequested) {
    stop = true;
    return;
  }
  // Page 0 stands for the formatting stage; page 3 shows the prefix followed by 3.
  StatusLine->SetCaption(page == 0 ? print::Formatting() : print::PageNumberPrefix() + std::to_string(page));
  StatusLine->repaint();
  // The Cancel button is served between pages.
  QCoreApplication::processEvents();
}

// Closing while the work runs stops it at the next page.
void PrintStatusDialog::closeEvent(QCloseEvent* event) {
  if (Working) {
    CancelRequested = true;
    event->ignore();
    return;
  }
  SkinnedDialog::closeEvent(event);
}

}  // namespace remont
