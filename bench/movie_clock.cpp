// The Flash player's frame clock on a movie of many FSCommand calls: the time one frame
// step takes, the movie's calls 16 a frame over its frames (the frame counter of such a
// movie once crawled, each step walking every call). Off screen, medians of 5 runs.
//   movie_clock [CALLS ...]        (default 1000 100000 1000000)
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/TestFolder.h"
#include "controls/MovieControl.h"
#include "movie/SwfWriter.h"
#include "support/SilentPrompts.h"

namespace {

constexpr int kCallsPerFrame = 16;
constexpr int kStepsTimed = 2000;

std::string CraftedMovie(remont::test::TestFolder& folder, int calls) {
  remont::SwfSketch sketch;
  sketch.FrameRate = 1.0 / 256;  // the clock never ticks by itself: the steps are timed
  sketch.Frames = std::min((calls + kCallsPerFrame - 1) / kCallsPerFrame, 65535);
  for (int i = 0; i < calls; ++i) sketch.Commands.push_back({std::min(i / kCallsPerFrame, 65534), "none", ""});
  return folder.Write("calls.swf", remont::WriteSwf(sketch));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {1000, 100000, 1000000};
  for (int calls : counts) {
    remont::test::TestFolder folder;
    const std::string movie = CraftedMovie(folder, calls);
    remont::SilentPrompts prompts;
    std::vector<double> runs;
    long delivered = 0;
    for (int run = 0; run < 5; ++run) {
      remont::MovieControl player(prompts, nullptr);
      player.OnAction = [&](const remont::ParsedAction&) { ++delivered; };
      QElapsedTimer load;
      load.start();
      player.LoadMovie(movie);
      player.Play();
      QElapsedTimer timer;
      timer.start();
      for (int step = 0; step < kStepsTimed; ++step) player.NextFrame();
      runs.push_back(double(timer.nsecsElapsed()) / kStepsTimed / 1000.0);
      if (run == 0)
        std::printf("%8d calls: load %6.1f ms", calls, double(load.nsecsElapsed() - timer.nsecsElapsed()) / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    std::printf("  one frame step %9.2f us  (%ld calls delivered in all)\n", runs[2], delivered);
  }
  return 0;
}
