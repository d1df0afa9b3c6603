#include "views/PageHitMarks.h"

#include <QTextBrowser>
#include <algorithm>

namespace remont {

PageHitMarks::PageHitMarks(QObject* parent) : QObject(parent) {}

void PageHitMarks::Mark(QTextBrowser& view, std::vector<std::pair<int, int>> hits) {
  Clear();
  View = &view;
  Hits = std::move(hits);
  if (Hits.empty()) return;
  // A page loaded afterwards replaces the document's text; the marks would point anywhere.
  // Only noted here: the document is in the middle of its change, walking the cursors the
  // marks hold, so they go at the next look (a change of format alone keeps them).
  Watch = connect(view.document(), &QTextDocument::contentsChange, this,
                  [this](int, int removed, int added) { Stale = Stale || removed != added; });
  Select(0);
}

void PageHitMarks::Clear() {
  disconnect(Watch);
  if (View) View->setExtraSelections({});
  Hits.clear();
  At = -1;
  Stale = false;
}

bool PageHitMarks::Marks(const QTextBrowser& view) {
  if (Stale) Clear();
  return View == &view && !Hits.empty();
}

bool PageHitMarks::Step(bool forward) {
  if (Stale) Clear();
  if (!View || Hits.empty()) return false;
  const int caret = View->textCursor().selectionStart();
  int next;
  if (forward) {
    auto it = std::upper_bound(Hits.begin(), Hits.end(), caret, [](int c, const auto& h) { return c < h.first; });
    next = it == Hits.end() ? 0 : static_cast<int>(it - Hits.begin());
  } else {
    auto it = std::lower_bound(Hits.begin(), Hits.end(), caret, [](const auto& h, int c) { return h.first < c; });
    next = it == Hits.begin() ? Count() - 1 : static_cast<int>(it - Hits.begin()) - 1;
  }
  Select(next);
  return true;
}

void PageHitMarks::Select(int hit) {
  At = hit;
  QTextCursor cursor(View->document());
  cursor.setPosition(Hits[std::size_t(hit)].first);
  cursor.setPosition(Hits[std::size_t(hit)].first + Hits[std::size_t(hit)].second, QTextCursor::KeepAnchor);
  View->setTextCursor(cursor);
  View->ensureCursorVisible();
  Paint();
}

void PageHitMarks::Paint() {
  QList<QTextEdit::ExtraSelection> marks;
  QTextCharFormat look;
  look.setBackground(QColor(255, 230, 120));
  for (const auto& [start, length] : Hits) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(View->document());
    mark.cursor.setPosition(start);
    mark.cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    mark.format = look;
    marks.push_back(mark);
  }
  View->setExtraSelections(marks);
}

}  // namespace remont
