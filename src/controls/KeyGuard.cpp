#include "controls/KeyGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <unordered_map>

namespace remont {
namespace {

class KeyGuard : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType()) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
      PressedIn[KeyOf(*key)] = window;
      return false;
    }
    if (window->windowType() == Qt::Popup) return false;
    const auto found = PressedIn.find(KeyOf(*key));
    return found != PressedIn.end() && found->second.data() != window;
  }

 private:
  // The physical key where the platform tells it: the key code of a release can differ
  // from its press when a modifier went up first.
  static std::int64_t KeyOf(const QKeyEvent& key) {
    if (key.nativeScanCode() != 0) return (std::int64_t{1} << 32) | key.nativeScanCode();
    return key.key();
  }

  std::unordered_map<std::int64_t, QPointer<QWidget>> PressedIn;
};

}  // namespace

void KeepKeysInTheirWindow() {
  static QPointer<KeyGuard> guard;
  if (guard || !qApp) return;
  guard = new KeyGuard(qApp);
  qApp->installEventFilter(guard);
}

}  // namespace remont
