// Lays out one hostile page at 800 pixels, as the engine gets it from the page view
// ("prepared"), as written ("raw") or as the bare text of the prepared page, its word
// breaks as spaces ("plain": what its text alone costs), and prints the time.
// Peak memory comes from running it under /usr/bin/time -v. A raw page can take minutes:
// run it with a timeout.
//   page_shapes <case number> raw|prepared|plain      (no arguments: the list of cases)
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/HostilePages.h"
#include "pages/PagePreparation.h"

namespace {

std::string BareText(const std::string& html) {
  std::string text;
  bool inTag = false;
  for (std::size_t at = 0; at < html.size(); ++at) {
    const char c = html[at];
    if (c == '<') inTag = true;
    if (!inTag && html.compare(at, remont::kWordBreakMark.size(), remont::kWordBreakMark) == 0) {
      text += ' ';
      at += remont::kWordBreakMark.size() - 1;
    } else if (!inTag) {
      text += c;
    }
    if (c == '>') inTag = false;
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::vector<remont::test::HostilePage> pages = remont::test::HostilePages();
  if (argc < 3) {
    for (std::size_t i = 0; i < pages.size(); ++i) std::printf("%zu %s\n", i, pages[i].Name);
    return 0;
  }
  const remont::test::HostilePage& page = pages.at(std::strtoul(argv[1], nullptr, 10));
  const std::string mode = argv[2];
  QElapsedTimer timer;
  timer.start();
  const std::string html = mode == "raw" ? page.Html : remont::PreparePage(page.Html);
  const qint64 prepared = timer.elapsed();
  QTextDocument document;
  document.setTextWidth(800);
  if (mode == "plain")
    document.setPlainText(QString::fromLatin1(BareText(html)));
  else
    document.setHtml(QString::fromLatin1(html));
  const double height = document.size().height();
  std::printf("%-18s %-8s %9zu bytes  preparation %6lld ms  total %7lld ms  height %.0f\n", page.Name, mode.c_str(),
              html.size(), prepared, timer.elapsed(), height);
  return 0;
}
