#pragma once
// For start-up benchmarks: ends the run as soon as a window has been painted once, and
// writes to stderr one line a benchmark reads back:
//   "startup-probe mapped=NS painted=NS colours=N"
// mapped is when the window was first exposed, painted when its first paint (every
// control of it) was done, both CLOCK_REALTIME in nanoseconds; colours counts the
// colours of a grid of pixels grabbed from the screen there, so a run whose window
// showed nothing of its contents can be told apart.
class QWidget;

namespace remont {

void QuitAfterFirstPaint(QWidget& window);
// With REMONT_STARTUP_PHASES set, writes "startup-phase NAME NS" (the time one step of
// start-up ended) for the phase table of the start-up benchmark; otherwise nothing.
void MarkStartupPhase(const char* name);

}  // namespace remont
