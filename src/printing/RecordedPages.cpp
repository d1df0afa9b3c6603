/*
 * Opens the system printer on demand through TryPrinter, and copies its resolution, paper size and
 * printable-area offset when formatting begins.
 */
#include "printing/RecordedPages.h"

#include <QPrinter>

#include "printing/PrintTexts.h"

namespace remont {

RecordedPages::RecordedPages(PrinterOpener open) : Open(std::move(open)) {}

// Defined here because deleting System needs the complete QPrinter type, which the header only
// declares.
RecordedPages::~RecordedPages() = default;

QPrinter* RecordedPages::TryPrinter() {
  // A failed open is not remembered, so the next call tries again.
  if (!System && Open) {
    System = Open();
    // Applies an orientation chosen before the printer could be opened.
    if (System) System->setPageOrientation(Orient);
  }
  return System.get();
}

QPrinter& RecordedPages::Printer() {
  if (!TryPrinter()) throw PrinterError(print::PrinterNotAvailable());
  return *System;
}

void RecordedPages::BeginFormat() {
  QPrinter& printer = Printer();
  PixelsPerInchX = printer.logicalDpiX();
  PixelsPerInchY = printer.logicalDpiY();
  const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
  const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
  PaperWidth = paper.width();
  PaperHeight = paper.height();
  // With the paper's left edge at 0 and the printable area's at 100, OffsetX is 100.
  OffsetX = page.left() - paper.left();
  OffsetY = page.top() - paper.top();
  Orient = printer.pageLayout().orientation();
  Pages.clear();
}

void RecordedPages::SetOrientation(QPageLayout::Orientation orientation) {
  Orient = orientation;
  QPrinter* printer = TryPrinter();
  if (!printer) return;
  printer->setPageOrientation(orientation);
  if (printer->pageLayout().isValid()) Orient = printer->pageLayout().orientation();
}

}  // namespace remont
