#include "printing/HtmlPrintService.h"

#include <QApplication>
#include <QPrinter>

#include "interpreter/InterpreterContext.h"
#include "interpreter/ModalRun.h"
#include "platform/QtText.h"
#include "printing/HtmlPrinting.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/PrintTexts.h"
#include "printing/SystemPrinter.h"
#include "support/FileSystem.h"
#include "support/NoShell.h"
#include "support/Paths.h"
#include "support/UserPrompts.h"
#include "views/PageView.h"

namespace remont {
namespace {

// The pages a document takes on the default printer, or on the default paper when
// there is no printer: the dialog opens either way.
int PrintedPageCount(PageBrowser& viewer, QPrinter* printer) {
  if (printer) return PrintLayout(viewer, *printer).PageCount();
  QPrinter paper(QPrinter::HighResolution);
  paper.setOutputFormat(QPrinter::PdfFormat);
  return PrintLayout(viewer, paper).PageCount();
}

}  // namespace

HtmlPrintService::HtmlPrintService(InterpreterContext& context, RecordedPages::PrinterOpener openPrinter)
    : Context(context), OpenPrinter(std::move(openPrinter)) {
  if (!OpenPrinter) OpenPrinter = [] { return OpenSystemPrinter(); };
}

void HtmlPrintService::PreviewHtml(QWidget* owner, PageBrowser& viewer) {
  if (PrinterMissing(Context.Prompts, print::PrinterNotFound())) return;
  bool cancelled = false;
  PrintPreviewWindow preview(owner, viewer, Context, OpenPrinter, cancelled);
  if (!cancelled) ShowModal(preview);
}

void HtmlPrintService::PrintHtml(PageBrowser& viewer) {
  PrintRequest request;
  request.MinPage = 1;
  request.FromPage = 1;
  try {
    BusyCursor(true);
    std::unique_ptr<QPrinter> printer = OpenPrinter();
    request.MaxPage = PrintedPageCount(viewer, printer.get());
    BusyCursor(false);
    request.ToPage = request.MaxPage;
    if (!Context.Prompts.AskPrint(request)) return;
    if (!request.PrinterName.empty() && (!printer || ToAnsi(printer->printerName()) != request.PrinterName))
      printer = OpenSystemPrinter(request.PrinterName);
    if (!printer) return;
    const bool all = request.AllPages;
    if (PrintPageRange(viewer, *printer, all ? 1 : request.FromPage, all ? 9999 : request.ToPage))
      Context.Prompts.ShowNote(print::SentToPrinter(PrinterShownName(*printer)));
  } catch (...) {
    // The user asked for paper, not for a report of why none came.
    BusyCursor(false);
  }
}

void HtmlPrintService::PrintHtmlFile(QWidget* owner, const std::string& fileName) {
  PageView view(Context.Loader, ShellOrNone(Context.Shell), owner);
  view.hide();
  // A name with a drive stands alone; any other is taken from the program's folder, as
  // pages name their pictures; a native name is first made logical.
  const std::string name = fileName.starts_with('/') ? LogicalPath(fileName).value_or(fileName) : fileName;
  const bool hasDrive = name.size() >= 2 && name[1] == ':';
  std::string shown;
  view.LoadPicturePage(hasDrive ? name : AppDir(), name, shown);
  PreviewHtml(owner, view);
}

void BusyCursor(bool on) {
  // Qt stacks override cursors; the flag keeps at most one from here on the stack, so a second
  // "off", as when printing fails after the dialog, restores nothing extra.
  static bool busy = false;
  if (on) {
    if (!busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    busy = true;
    return;
  }
  QCoreApplication::processEvents();
  if (busy) QApplication::restoreOverrideCursor();
  busy = false;
}

}  // namespace remont
