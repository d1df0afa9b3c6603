#include "platform/StartupProbe.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

namespace remont {
namespace {

long long Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Colours on a grid of the window as the screen shows it, not as the widget would draw.
std::size_t ShownColours(QWidget& window) {
  QScreen* screen = window.screen();
  if (!screen) return 0;
  const QImage shot = screen->grabWindow(window.winId()).toImage();
  std::set<QRgb> colours;
  for (int y = 0; y < shot.height(); y += 4)
    for (int x = 0; x < shot.width(); x += 4) colours.insert(shot.pixel(x, y));
  return colours.size();
}

// The process's peak resident memory so far (VmHWM), 0 where /proc does not say.
long PeakKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  long peak = 0;
  char line[256];
  while (std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmHWM: %ld kB", &peak) == 1) break;
  std::fclose(status);
  return peak;
}

// Watches the application's events: the window's exposure reaches its QWindow, which
// does not exist yet when the probe is set up. Without a window given, the first
// top-level widget painted is the one.
class FirstPaintQuit : public QObject {
 public:
  explicit FirstPaintQuit(QWidget* window) : QObject(qApp), Window(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && Mapped == 0 && IsWindow(watched) &&
        static_cast<QWindow*>(watched)->isExposed())
      Mapped = Now();
    if (event->type() == QEvent::Paint && !Painting && IsWidget(watched)) {
      Painting = true;
      Window = static_cast<QWidget*>(watched);
      // Runs after the whole paint of the window and its controls, flushed to the screen,
      // and before anything queued later in that paint.
      QMetaObject::invokeMethod(
          this, [this] { Report(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool IsWidget(QObject* watched) const {
    if (Window) return watched == Window;
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->isWindow() && widget->isVisible();
  }
  bool IsWindow(QObject* watched) const {
    if (Window) return watched == Window->windowHandle();
    return watched->isWindowType();
  }

  void Report() {
    const long long painted = Now();
    const long peak = PeakKilobytes();  // before the grab, which is the probe's, not the program's
    std::fprintf(stderr, "startup-probe mapped=%lld painted=%lld colours=%zu peak=%ld\n", Mapped ? Mapped : painted,
                 painted, Window ? ShownColours(*Window) : 0, peak);
    // Queued: what the program queued at its first paint runs before the end.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  }

  QPointer<QWidget> Window;
  long long Mapped = 0;
  bool Painting = false;
};

// Says where the target is once the window has been painted, then times the first press
// to the window's first paint after it in which the target is no longer shown: the
// screen the click leads to has been built and drawn.
class ClickShownQuit : public QObject {
 public:
  ClickShownQuit(QWidget& window, const char* target) : QObject(&window), Window(window), Target(target) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && Pressed == 0) Pressed = Now();
    if (event->type() != QEvent::Paint || watched != &Window) return false;
    if (!std::exchange(Announced, true))
      QMetaObject::invokeMethod(
          this, [this] { Announce(); }, Qt::QueuedConnection);
    else if (Pressed != 0 && !TargetShown() && !std::exchange(Reported, true))
      QMetaObject::invokeMethod(
          this, [this] { Report(); }, Qt::QueuedConnection);
    return false;
  }

 private:
  QWidget* TargetWidget() const { return Window.findChild<QWidget*>(Target); }
  bool TargetShown() const {
    const QWidget* target = TargetWidget();
    return target && target->isVisible();
  }

  void Announce() {
    const QWidget* target = TargetWidget();
    if (!target || !target->isVisible()) {
      std::fprintf(stderr, "click-probe no control %s shown\n", qPrintable(Target));
      return QCoreApplication::quit();
    }
    const QPoint centre = target->mapToGlobal(target->rect().center());
    std::fprintf(stderr, "click-probe target=%d,%d\n", centre.x(), centre.y());
  }

  void Report() {
    std::fprintf(stderr, "click-probe pressed=%lld painted=%lld\n", Pressed, Now());
    QCoreApplication::quit();
  }

  QWidget& Window;
  QString Target;
  long long Pressed = 0;
  bool Announced = false;
  bool Reported = false;
};

}  // namespace

void MarkStartupPhase(const char* name) {
  static const bool on = std::getenv("REMONT_STARTUP_PHASES") != nullptr;
  if (on) std::fprintf(stderr, "startup-phase %s %lld\n", name, Now());
}

void QuitAfterFirstPaint(QWidget& window) { qApp->installEventFilter(new FirstPaintQuit(&window)); }

void QuitAfterAnyWindowPainted() { qApp->installEventFilter(new FirstPaintQuit(nullptr)); }

void QuitAfterClickShown(QWidget& window, const char* target) {
  qApp->installEventFilter(new ClickShownQuit(window, target));
}

}  // namespace remont
