#pragma once
// The structure files' scroll box ("scroll_box"): a container whose children are placed
// on Client() and scrolled when they reach beyond the visible area.
#include <QScrollArea>

namespace remont {

class ScrollArea : public QScrollArea {
  Q_OBJECT
 public:
  explicit ScrollArea(QWidget* parent);

  // The parent of every control the structure file puts into the box.
  QWidget* Client() const { return widget(); }
  // The client covers the visible area and every free-standing child.
  void UpdateRange();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Updating = false;
};

}  // namespace remont
