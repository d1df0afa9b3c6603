// The contents tree's own cost per node: filling it from a contents list of three levels
// (chapters of 200 lines, sections of 20), the heap it keeps, painting it once, and
// destroying it, for 1,000, 20,000 and 100,000 lines. Medians of 7 rounds, off screen.
//   contents_tree [LINES ...]
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "archive/ArchiveReader.h"
#include "archive/ResourceLoader.h"
#include "controls/ContentsTree.h"
#include "support/SilentPrompts.h"

namespace remont {
namespace {

StringList ContentsLines(int count) {
  StringList lines;
  lines.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::string page = ";html\\c" + std::to_string(i / 200) + "\\p" + std::to_string(i % 200) + ".htm";
    if (i % 200 == 0)
      lines.push_back("Chapter " + std::to_string(i / 200 + 1) + page);
    else if (i % 20 == 1)
      lines.push_back("\tSection " + std::to_string(i % 200 / 20 + 1) + page);
    else
      lines.push_back("\t\tOperation " + std::to_string(i % 200 + 1) + page);
  }
  return lines;
}

// The vector comes by value, so the sort leaves the caller's rounds in their order. Seven rounds
// give element 3; at least one value is needed.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Measure(int count) {
  SilentPrompts prompts;
  ArchiveReader pack(prompts);
  ResourceLoader loader(pack, prompts);
  const StringList lines = ContentsLines(count);
  std::vector<double> fill, paint, destroy, bytes;
  for (int round = 0; round < 7; ++round) {
    // Heap in use before the tree exists. The second reading comes before the first paint, so what
    // painting allocates is not counted.
    const std::size_t before = mallinfo2().uordblks;
    QElapsedTimer timer;
    timer.start();
    auto tree = std::make_unique<ContentsTree>(loader);
    tree->FillFromLines(lines);
    fill.push_back(static_cast<double>(timer.nsecsElapsed()));
    bytes.push_back(static_cast<double>(mallinfo2().uordblks - before));
    tree->resize(300, 600);
    timer.restart();
    tree->show();
    // repaint() paints at once; show() alone would leave it to an event loop, and none runs here.
    tree->repaint();
    paint.push_back(static_cast<double>(timer.nsecsElapsed()));
    timer.restart();
    // Destroyed by hand so that it falls between the timer's readings.
    tree.reset();
    destroy.push_back(static_cast<double>(timer.nsecsElapsed()));
  }
  const double n = count;
  std::printf(
      "%7d lines: fill %7.2f ms (%5.0f ns a line), kept %6.1f MB (%4.0f bytes a line), first paint %6.2f ms, "
      "destroy %7.2f ms (%4.0f ns a line)\n",
      count, Median(fill) / 1e6, Median(fill) / n, Median(bytes) / 1048576.0, Median(bytes) / n, Median(paint) / 1e6,
      Median(destroy) / 1e6, Median(destroy) / n);
}

}  // namespace
}  // namespace remont

int main(int argc, char** argv) {
  // Qt chooses its platform while QApplication is built, so this must come first. A value already
  // set is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {1000, 20000, 100000};
  for (int count : counts) remont::Measure(count);
  return 0;
}
