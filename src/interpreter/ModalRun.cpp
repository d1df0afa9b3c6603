#include "interpreter/ModalRun.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace remont {
namespace {

constexpr const char* kResultProperty = "remontModalResult";

// Ends the loop when the window is hidden by the program (closing hides it); the
// window system hiding it, as when it is minimized, does not count.
class CloseWatcher : public QObject {
 public:
  CloseWatcher(QWidget& window, QEventLoop& loop) : Loop(loop) {
    window.installEventFilter(this);
    connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && !event->spontaneous()) Loop.quit();
    return QObject::eventFilter(watched, event);
  }

 private:
  QEventLoop& Loop;
};

}  // namespace

std::optional<int> ShowModal(QWidget& window) {
  QPointer<QWidget> alive(&window);
  window.setProperty(kResultProperty, 0);
  window.setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  CloseWatcher watcher(window, loop);
  window.show();
  if (window.isVisible()) loop.exec();
  if (!alive) return 0;
  window.removeEventFilter(&watcher);
  if (window.isVisible()) return std::nullopt;
  return window.property(kResultProperty).toInt();
}

void SetModalResult(QWidget& window, int result) { window.setProperty(kResultProperty, result); }

}  // namespace remont
