#include "platform/StartupProbe.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>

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

// Watches the application's events: the window's exposure reaches its QWindow, which
// does not exist yet when the probe is set up.
class FirstPaintQuit : public QObject {
 public:
  explicit FirstPaintQuit(QWidget& window) : QObject(&window), Window(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && Mapped == 0 && watched == Window.windowHandle() &&
        Window.windowHandle()->isExposed())
      Mapped = Now();
    if (event->type() == QEvent::Paint && watched == &Window && !Painting) {
      Painting = true;
      // Runs after the whole paint of the window and its controls, flushed to the screen.
      QTimer::singleShot(0, this, [this] { Report(); });
    }
    return false;
  }

 private:
  void Report() {
    const long long painted = Now();
    std::fprintf(stderr, "startup-probe mapped=%lld painted=%lld colours=%zu\n", Mapped ? Mapped : painted, painted,
                 ShownColours(Window));
    QCoreApplication::quit();
  }

  QWidget& Window;
  long long Mapped = 0;
  bool Painting = false;
};

}  // namespace

void MarkStartupPhase(const char* name) {
  static const bool on = std::getenv("REMONT_STARTUP_PHASES") != nullptr;
  if (on) std::fprintf(stderr, "startup-phase %s %lld\n", name, Now());
}

void QuitAfterFirstPaint(QWidget& window) { qApp->installEventFilter(new FirstPaintQuit(window)); }

}  // namespace remont
