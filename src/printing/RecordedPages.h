#pragma once
// The preview's printer: the system printer's metrics, read when pages are formatted,
// and the formatted pages, one recorded picture each, in printer pixels with the origin
// at the printable area.
#include <QPageLayout>
#include <QPicture>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QPrinter;

namespace remont {

// No printer to format or print on; the message is the text the user sees.
class PrinterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RecordedPages {
 public:
  // Opens the system printer; none when there is no printer.
  using PrinterOpener = std::function<std::unique_ptr<QPrinter>()>;
  explicit RecordedPages(PrinterOpener open);
  ~RecordedPages();

  // The system printer, opened at first use. Throws PrinterError without one.
  QPrinter& Printer();
  // Reads the metrics from the system printer and drops the pages.
  void BeginFormat();
  void AddPage(QPicture page) { Pages.push_back(std::move(page)); }

  int PageCount() const { return static_cast<int>(Pages.size()); }
  const QPicture& Page(int index) const { return Pages.at(static_cast<size_t>(index)); }

  // Set on the system printer and read back; a printer that refuses keeps the request.
  void SetOrientation(QPageLayout::Orientation orientation);
  QPageLayout::Orientation Orientation() const { return Orient; }

  int PixelsPerInchX = 0;
  int PixelsPerInchY = 0;
  int PaperWidth = 0;
  int PaperHeight = 0;
  int OffsetX = 0;
  int OffsetY = 0;

 private:
  QPrinter* TryPrinter();

  PrinterOpener Open;
  std::unique_ptr<QPrinter> System;
  std::vector<QPicture> Pages;
  QPageLayout::Orientation Orient = QPageLayout::Portrait;
};

}  // namespace remont
