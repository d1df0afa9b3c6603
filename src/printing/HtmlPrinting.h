#pragma once
// The page view's printing: its document laid out on a printer's printable area, page by
// page, either recorded for the preview or painted on the printer itself.
#include <QSize>
#include <memory>

class QPainter;
class QPrinter;
class QTextDocument;

namespace remont {

class PageBrowser;
class RecordedPages;

class PrintLayout {
 public:
  // The viewer's document on the printer's printable area at 1 / the viewer's PrintScale.
  PrintLayout(PageBrowser& viewer, const QPrinter& printer);
  ~PrintLayout();

  int PageCount() const;
  // Page index (from 0) and its header, painter in printer pixels, origin at the
  // printable area.
  void PaintPage(QPainter& painter, int index) const;

 private:
  PageBrowser& Viewer;
  std::unique_ptr<QTextDocument> Doc;
  QSize Printable;        // printer pixels
  double Scale = 1;       // printer pixels per document unit
  double PageHeight = 0;  // document units
  int TopMargin = 0;      // printer pixels
};

// Formats the viewer's document onto the preview's printer, one picture a page; the
// viewer's page event hears 0, then each page, and may stop the work. Throws
// PrinterError without a printer.
void FormatForPreview(PageBrowser& viewer, RecordedPages& printer);
// Prints pages from..to (from 1; past the end: to the last) with the same page event.
// False when the page event stopped it; the job is then abandoned.
bool PrintPageRange(PageBrowser& viewer, QPrinter& printer, int from, int to);
// The printer's name, or the file it writes to.
std::string PrinterShownName(const QPrinter& printer);

}  // namespace remont
