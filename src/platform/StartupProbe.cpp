#include "platform/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace remont {
namespace {

class FirstPaintQuit : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return false;
  }
};

}  // namespace

void QuitAfterFirstPaint(QWidget& window) { window.installEventFilter(new FirstPaintQuit(&window)); }

}  // namespace remont
