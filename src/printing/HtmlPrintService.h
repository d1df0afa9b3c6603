#pragma once
// The printing entry points every other part reaches through PrintService: the preview
// after a printer check, direct printing through the print dialog, and a picture file
// previewed as a page of its own.
#include "printing/RecordedPages.h"
#include "views/ViewServices.h"

namespace remont {

struct InterpreterContext;

class HtmlPrintService : public PrintService {
 public:
  // openPrinter gives the system printer (tests give another); by default the default
  // printer.
  explicit HtmlPrintService(InterpreterContext& context, RecordedPages::PrinterOpener openPrinter = {});

  void PreviewHtml(QWidget* owner, PageBrowser& viewer) override;
  void PrintHtml(PageBrowser& viewer) override;
  void PrintHtmlFile(QWidget* owner, const std::string& fileName) override;

 private:
  InterpreterContext& Context;
  RecordedPages::PrinterOpener OpenPrinter;
};

// On: the hourglass. Off: pending events are served, then the cursor is as it was.
void BusyCursor(bool on);

}  // namespace remont
