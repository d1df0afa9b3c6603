#pragma once
// A line of text over the bottom of a window that goes away by itself: the sign of
// something done without a box to answer.
#include <QString>

class QLabel;
class QWidget;

namespace remont {

// Replaces the note the window shows, if any. Returns the note's label.
QLabel* ShowPassingNote(QWidget& window, const QString& text, int milliseconds);
// The note the window shows now; none once it has passed.
QLabel* PassingNoteOf(const QWidget& window);

}  // namespace remont
