#include "shell/AfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace remont {
namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

// On the application, so that it sees input for every window before its target does.
class InputFilter : public QObject {
 public:
  InputFilter(QObject* parent, std::function<void()> onInput) : QObject(parent), OnInput(std::move(onInput)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (IsUserInput(event->type())) OnInput();
    return false;
  }

 private:
  std::function<void()> OnInput;
};

}  // namespace

AfterFirstPaint::AfterFirstPaint(QWidget& window, std::function<void()> work)
    : QObject(&window), Window(&window), Work(std::move(work)) {
  InputFirst = new InputFilter(this, [this] { RunNow(); });
  qApp->installEventFilter(InputFirst);
  // On the window itself: its filters see the paint after the application's do, so a
  // start-up probe there has taken its time before the work is queued.
  window.installEventFilter(this);
  Unpainted.setSingleShot(true);
  Unpainted.setInterval(kUnpaintedMs);
  connect(&Unpainted, &QTimer::timeout, this, [this] { RunNow(); });
}

void AfterFirstPaint::RunNow() {
  if (Ran) return;
  Ran = true;
  Unpainted.stop();
  qApp->removeEventFilter(InputFirst);
  if (Window) Window->removeEventFilter(this);
  Work();
}

// Queued, not run inside the paint: the paint is flushed to the screen first.
bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Window || Ran) return false;
  // Timed from the show, not from the start: boxes of the first screen's build may hold
  // the window back for as long as the user takes.
  if (event->type() == QEvent::Show && !Posted) Unpainted.start();
  if (event->type() == QEvent::Paint && !std::exchange(Posted, true)) {
    Unpainted.stop();
    QMetaObject::invokeMethod(
        this, [this] { RunNow(); }, Qt::QueuedConnection);
  }
  return false;
}

}  // namespace remont
