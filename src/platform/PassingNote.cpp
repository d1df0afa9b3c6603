#include "platform/PassingNote.h"

#include <QAccessible>
#include <QLabel>
#include <QTimer>
#include <algorithm>

namespace remont {
namespace {

constexpr const char* kNoteName = "remontPassingNote";
constexpr int kMargin = 12;
constexpr int kPadding = 2 * 12 + 8;  // the style's padding on both sides, and some room

// Its own colours, not the window's: the note must read on any theme, day or night.
constexpr const char* kNoteStyle =
    "QLabel { background: rgba(32, 32, 32, 225); color: #FFFFFF; border-radius: 4px; padding: 6px 12px; }";

// On one line while it fits, else as wide as the window allows, wrapped.
void PlaceNote(QLabel& note, const QWidget& window) {
  note.ensurePolished();
  const int line = note.fontMetrics().horizontalAdvance(note.text()) + kPadding;
  note.setFixedWidth(std::min(line, window.width() - 2 * kMargin));
  note.setFixedHeight(note.heightForWidth(note.width()));
  note.move((window.width() - note.width()) / 2, window.height() - note.height() - kMargin);
}

}  // namespace

QLabel* PassingNoteOf(const QWidget& window) {
  return window.findChild<QLabel*>(kNoteName, Qt::FindDirectChildrenOnly);
}

QLabel* ShowPassingNote(QWidget& window, const QString& text, int milliseconds) {
  delete PassingNoteOf(window);
  auto* note = new QLabel(text, &window);
  note->setObjectName(kNoteName);
  note->setStyleSheet(kNoteStyle);
  note->setWordWrap(true);
  note->setAttribute(Qt::WA_TransparentForMouseEvents);
  note->setAccessibleName(text);
  PlaceNote(*note, window);
  note->show();
  note->raise();
  // A screen reader says it at once, as it would a status line's change.
  QAccessibleEvent shown(note, QAccessible::Alert);
  QAccessible::updateAccessibility(&shown);
  QTimer::singleShot(milliseconds, note, &QObject::deleteLater);
  return note;
}

}  // namespace remont
