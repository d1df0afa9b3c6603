#pragma once
// Every hit of a search marked on the page shown, one of them selected; stepping moves the
// selection to the next or the previous hit and scrolls to it. The marks go with the page:
// another page shown clears them.
#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

class QTextBrowser;

namespace remont {

class PageHitMarks : public QObject {
  Q_OBJECT
 public:
  explicit PageHitMarks(QObject* parent = nullptr);

  // Hits are start and length in the view's document; the first is selected.
  void Mark(QTextBrowser& view, std::vector<std::pair<int, int>> hits);
  void Clear();
  // The hit after (forward) or before the caret, around the ends; false with no hits.
  bool Step(bool forward);
  int Count() const { return static_cast<int>(Hits.size()); }
  // The hit selected: 0 for the first; -1 with none.
  int Current() const { return At; }
  // The view shows marks of this search (none once its page changed).
  bool Marks(const QTextBrowser& view);

 private:
  void Select(int hit);
  void Paint();

  QPointer<QTextBrowser> View;
  std::vector<std::pair<int, int>> Hits;
  int At = -1;
  bool Stale = false;
  QMetaObject::Connection Watch;
};

}  // namespace remont
