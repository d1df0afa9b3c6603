#include "printing/HtmlPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <cmath>

#include "platform/QtText.h"
#include "printing/RecordedPages.h"
#include "views/PageBrowser.h"

namespace remont {
namespace {

// The margins round the text on every page, in inches.
constexpr double kMarginInches = 0.4;

// The document is laid out in the units it has on the screen: pixels at the logical
// resolution that pictures record in.
int DocumentDpi() { return QPicture().logicalDpiY(); }

bool PageEvent(PageBrowser& viewer, int page) {
  bool stop = false;
  if (viewer.OnPageEvent) viewer.OnPageEvent(page, stop);
  return !stop;
}

}  // namespace

PrintLayout::PrintLayout(PageBrowser& viewer, const QPrinter& printer) : Viewer(viewer) {
  const int printerDpi = printer.logicalDpiY();
  // A zoomed page prints at its own size: the zoom is for reading on the screen.
  const double scale = (viewer.PrintScale > 0 ? viewer.PrintScale : 1.0) * viewer.Zoom() / 100.0;
  Printable = printer.pageRect(QPrinter::DevicePixel).size().toSize();
  Scale = printerDpi / double(DocumentDpi()) / scale;
  Doc = viewer.PrintDocument();
  const double margin = kMarginInches * DocumentDpi();
  QTextFrameFormat frame = Doc->rootFrame()->frameFormat();
  frame.setMargin(margin);
  Doc->rootFrame()->setFrameFormat(frame);
  Doc->setPageSize(QSizeF(Printable.width() / Scale, Printable.height() / Scale));
  // A picture wider than the paper is printed smaller, never larger; text is not fitted.
  const double available = Doc->pageSize().width() - 2 * margin;
  const double wide = Doc->idealWidth() - 2 * margin;
  if (viewer.ShowsPicturePage() && wide > available && available > 0) {
    Scale *= available / wide;
    Doc->setPageSize(QSizeF(Printable.width() / Scale, Printable.height() / Scale));
  }
  PageHeight = Printable.height() / Scale;
  TopMargin = int(std::lround(margin * Scale));
}

PrintLayout::~PrintLayout() = default;

int PrintLayout::PageCount() const { return Doc->pageCount(); }

void PrintLayout::PaintPage(QPainter& painter, int index) const {
  painter.save();
  painter.fillRect(QRect(QPoint(0, 0), Printable), Qt::white);
  painter.scale(Scale, Scale);
  const QRectF page(0, index * PageHeight, Doc->pageSize().width(), PageHeight);
  painter.translate(0, -page.top());
  painter.setClipRect(page);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = page;
  context.palette.setColor(QPalette::Text, Qt::black);
  Doc->documentLayout()->draw(&painter, context);
  painter.restore();
  if (Viewer.OnPrintHeader) {
    painter.save();
    Viewer.OnPrintHeader(painter, index + 1, Printable.width(), TopMargin);
    painter.restore();
  }
}

void FormatForPreview(PageBrowser& viewer, RecordedPages& printer) {
  printer.BeginFormat();
  if (!PageEvent(viewer, 0)) return;
  const PrintLayout layout(viewer, printer.Printer());
  for (int i = 0; i < layout.PageCount(); ++i) {
    QPicture page;
    {
      QPainter painter(&page);
      layout.PaintPage(painter, i);
    }
    printer.AddPage(page);
    if (!PageEvent(viewer, i + 1)) return;
  }
}

std::string PrinterShownName(const QPrinter& printer) {
  const QString name = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  return ToAnsi(name);
}

bool PrintPageRange(PageBrowser& viewer, QPrinter& printer, int from, int to) {
  const PrintLayout layout(viewer, printer);
  const int first = std::max(from, 1);
  const int last = std::min(to, layout.PageCount());
  if (first > last) return true;
  // The job is named after the page, as the printer queue shows it.
  if (printer.docName().isEmpty()) printer.setDocName(viewer.documentTitle());
  QPainter painter(&printer);
  for (int page = first; page <= last; ++page) {
    if (page > first) printer.newPage();
    layout.PaintPage(painter, page - 1);
    if (!PageEvent(viewer, page)) {
      printer.abort();
      return false;
    }
  }
  return true;
}

}  // namespace remont
