#pragma once
// Work that the first screen does not need, run once that screen is on the display: the
// window's first paint is over and flushed before the work starts. It runs sooner when
// something cannot wait: the user's first key or click (handled only once the work is
// done, as if it had been done before the window showed), a caller asking for it, or a
// window that is shown but never painted.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QWidget;

namespace remont {

class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget& window, std::function<void()> work);

  // Runs the work here and now, unless it has run or is running.
  void RunNow();
  bool Started() const { return Ran; }

  // Shown and never painted within this long, the window gets its work all the same.
  static constexpr int kUnpaintedMs = 1000;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> Window;
  std::function<void()> Work;
  QObject* InputFirst = nullptr;
  QTimer Unpainted;
  bool Posted = false;
  bool Ran = false;
};

}  // namespace remont
