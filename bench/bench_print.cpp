// Seconds per page for a long manual section: formatting it for the preview and printing
// it through the page view's printing, against QTextDocument::print of the same document
// on the same printer. The default printer is used (CUPS with the PDF printer under
// scripts/services.sh); without one, a PDF file stands in and the figures say so.
//   bench_print [PAGES]
#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "archive/ArchiveReader.h"
#include "archive/ResourceLoader.h"
#include "printing/HtmlPrinting.h"
#include "printing/RecordedPages.h"
#include "support/RecordingPrompts.h"
#include "views/PageBrowser.h"

namespace {

// A section of headed chapters with paragraphs and a table each, about a page apiece.
std::string Section(int chapters) {
  std::string html = "<html><body>";
  const std::string sentence = "Ослабьте хомут, снимите патрубок и проверьте уплотнение на отсутствие трещин. ";
  for (int c = 1; c <= chapters; ++c) {
    html += "<h2>Раздел " + std::to_string(c) + "</h2>";
    for (int p = 0; p < 5; ++p) {
      html += "<p>";
      for (int s = 0; s < 6; ++s) html += sentence;
      html += "</p>";
    }
    html += "<table border=1 cellpadding=3><tr><th>Деталь</th><th>Момент, Н·м</th></tr>";
    for (int r = 0; r < 6; ++r) html += "<tr><td>Болт М" + std::to_string(6 + r) + "</td><td>25</td></tr>";
    html += "</table>";
  }
  return html + "</body></html>";
}

std::unique_ptr<QPrinter> OpenPrinter(const QString& pdfFile) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (QPrinterInfo::defaultPrinterName().isEmpty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfFile);
  }
  return printer;
}

// The best of three runs: other work on the machine only ever adds time.
double Seconds(const std::function<void()>& work) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    QElapsedTimer timer;
    timer.start();
    work();
    best = std::min(best, timer.nsecsElapsed() / 1e9);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int wantedPages = argc > 1 ? std::atoi(argv[1]) : 100;
  QTemporaryDir dir;
  const QString pdf = dir.filePath("out.pdf");
  remont::RecordingPrompts prompts;
  remont::ArchiveReader pack(prompts);
  remont::ResourceLoader loader(pack, prompts);
  remont::PageBrowser viewer(loader);
  const QString target = QPrinterInfo::defaultPrinterName().isEmpty() ? "a PDF file (no default printer)"
                                                                      : "printer " + QPrinterInfo::defaultPrinterName();

  // Chapters are added until the section fills the pages asked for.
  int chapters = wantedPages, pages = 0;
  for (;;) {
    viewer.LoadHtmlText(Section(chapters));
    remont::PrintLayout layout(viewer, *OpenPrinter(pdf));
    pages = layout.PageCount();
    if (pages >= wantedPages || chapters > 100 * wantedPages) break;
    chapters = chapters * wantedPages / std::max(pages, 1) + 1;
  }

  remont::RecordedPages metafile([&] { return OpenPrinter(pdf); });
  const double format = Seconds([&] { remont::FormatForPreview(viewer, metafile); });
  const double print = Seconds([&] { remont::PrintPageRange(viewer, *OpenPrinter(pdf), 1, 9999); });
  std::unique_ptr<QTextDocument> copy(viewer.document()->clone());
  const double plain = Seconds([&] { copy->print(OpenPrinter(pdf).get()); });

  std::printf("%d pages on %s\n", pages, qPrintable(target));
  std::printf("formatting for preview: %.4f s/page\n", format / pages);
  std::printf("printing the pages:     %.4f s/page\n", print / pages);
  std::printf("preview and print:      %.4f s/page\n", (format + print) / pages);
  std::printf("QTextDocument::print:   %.4f s/page\n", plain / pages);
  std::printf("ratio (preview and print / QTextDocument::print): %.2f\n", (format + print) / plain);
  return 0;
}
