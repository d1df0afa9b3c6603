#pragma once
// For start-up benchmarks: ends the run as soon as a window has been painted once.
class QWidget;

namespace remont {

void QuitAfterFirstPaint(QWidget& window);

}  // namespace remont
