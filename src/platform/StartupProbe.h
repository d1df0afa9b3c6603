#pragma once
// For start-up benchmarks: ends the run as soon as a window has been painted once, and
// writes to stderr one line a benchmark reads back:
//   "startup-probe mapped=NS painted=NS colours=N peak=KB"
// mapped is when the window was first exposed, painted when its first paint (every
// control of it) was done, both CLOCK_REALTIME in nanoseconds; colours counts the
// colours of a grid of pixels grabbed from the screen there, so a run whose window
// showed nothing of its contents can be told apart; peak is the most resident memory
// the process had used by the first paint, the grab not counted. The run ends after
// the work the program queued at its first paint.
class QWidget;

namespace remont {

void QuitAfterFirstPaint(QWidget& window);
// The same for whichever top-level window is painted first, for a program not ours.
void QuitAfterAnyWindowPainted();
// For the first-click benchmark: once window is painted, writes "click-probe target=X,Y"
// (the global centre of its control named target); after the first mouse press, once
// the window has been painted without that control shown, writes "click-probe
// pressed=NS painted=NS" and ends the run.
void QuitAfterClickShown(QWidget& window, const char* target);
// With REMONT_STARTUP_PHASES set, writes "startup-phase NAME NS" (the time one step of
// start-up ended) for the phase table of the start-up benchmark; otherwise nothing.
void MarkStartupPhase(const char* name);

}  // namespace remont
