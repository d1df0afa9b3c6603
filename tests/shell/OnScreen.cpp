#include "OnScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <vector>

// Last: its macros clash with names in the headers above.
#include <X11/Xlib.h>

namespace remont::test {
namespace {

// A blinking caret or a frame of an animation caught between the two grabs differs in a
// few pixels; a control that did not paint differs in far more.
constexpr int kChannelTolerance = 16;
constexpr int kPixelTolerance = 40;
constexpr double kShareTolerance = 0.01;

// Top-level X windows that are shown, from the bottom of the stack to the top, with
// where they are on the screen. Without a window manager they are the root's children.
// Asked on the program's own connection: Xvfb now and then refuses a new one.
std::vector<std::pair<unsigned long, QRect>> StackedWindows() {
  std::vector<std::pair<unsigned long, QRect>> stack;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return stack;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a;
      if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable)
        stack.emplace_back(children[i], QRect(a.x, a.y, a.width, a.height));
    }
    XFree(children);
  }
  return stack;
}

// The part of a window no other window covers, in the window's coordinates.
QRegion Uncovered(const QWidget* window, const QRect& onScreen, const QRect& screen) {
  QRegion region(onScreen & screen);
  const auto stack = StackedWindows();
  auto own = std::find_if(stack.begin(), stack.end(), [&](const auto& w) { return w.first == window->winId(); });
  if (own != stack.end())
    for (auto above = own + 1; above != stack.end(); ++above) region -= above->second;
  return region.translated(-onScreen.topLeft());
}

// Counts of differing pixels over any rectangle, from one pass over the two pictures.
class DifferenceTable {
 public:
  DifferenceTable(const QImage& expected, const QImage& shown)
      : Width(expected.width() + 1), Sums(static_cast<std::size_t>(Width) * (expected.height() + 1)) {
    for (int y = 0; y < expected.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
      int row = 0;
      for (int x = 0; x < expected.width(); ++x) {
        row += Differs(a[x], b[x]) ? 1 : 0;
        At(x + 1, y + 1) = At(x + 1, y) + row;
      }
    }
  }
  int Count(const QRect& r) const {
    return At(r.right() + 1, r.bottom() + 1) - At(r.left(), r.bottom() + 1) - At(r.right() + 1, r.top()) +
           At(r.left(), r.top());
  }

 private:
  static bool Differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > kChannelTolerance || std::abs(qGreen(a) - qGreen(b)) > kChannelTolerance ||
           std::abs(qBlue(a) - qBlue(b)) > kChannelTolerance;
  }
  int& At(int x, int y) { return Sums[static_cast<std::size_t>(y) * Width + x]; }
  int At(int x, int y) const { return Sums[static_cast<std::size_t>(y) * Width + x]; }

  int Width;
  std::vector<int> Sums;
};

QString PathOf(const QWidget* control) {
  QString path;
  for (const QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    QString name = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
    path = path.isEmpty() ? name : name + "/" + path;
  }
  return path;
}

// On a scaled screen the pictures hold device pixels: rectangles of the program's
// coordinates are scaled to them.
QRect ToDevice(const QRect& r, qreal ratio) {
  return QRect((QPointF(r.topLeft()) * ratio).toPoint(), (QSizeF(r.size()) * ratio).toSize());
}

// The control's rectangle in its window, cut by every parent's, in device pixels.
QRect ClippedRect(const QWidget* control, const QWidget* window) {
  QRect r(control->mapTo(window, QPoint()), control->size());
  for (const QWidget* p = control; p != window;) {
    p = p->parentWidget();
    r &= QRect(p->mapTo(window, QPoint()), p->size());
  }
  return ToDevice(r, window->devicePixelRatioF());
}

struct Mismatch {
  const QWidget* Control;
  int Differing;
  int Pixels;
};

void Dump(QWidget* window, const QImage& expected, const QImage& shown) {
  const QString folder = qEnvironmentVariable("REMONT_ONSCREEN_DUMP");
  if (folder.isEmpty()) return;
  expected.save(folder + "/" + window->objectName() + "-drawn.png");
  shown.save(folder + "/" + window->objectName() + "-screen.png");
}

// A web engine's view draws in the engine's own process: asked to render itself into a
// picture it waits on that process, at times for good. What it shows is read from the
// X server's screen instead.
bool IsWebView(const QWidget* control) { return control->inherits("QWebEngineView"); }

std::vector<const QWidget*> WebViewsIn(QWidget* window) {
  std::vector<const QWidget*> views;
  for (const QWidget* control : window->findChildren<QWidget*>())
    if (IsWebView(control) && control->isVisible() && control->window() == window) views.push_back(control);
  return views;
}

// What the window draws now, its web views left out: a control with its painting off
// draws nothing in the picture. A control that paints nothing leaves the colour below,
// never left-over memory that might match the screen by chance.
QImage Drawn(QWidget* window, const std::vector<const QWidget*>& webViews) {
  const qreal ratio = window->devicePixelRatioF();
  QImage image((QSizeF(window->size()) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(255, 0, 255));
  for (const QWidget* view : webViews) const_cast<QWidget*>(view)->setUpdatesEnabled(false);
  window->render(&image);
  for (const QWidget* view : webViews) const_cast<QWidget*>(view)->setUpdatesEnabled(true);
  return image;
}

// Where a web view shows what it plays, the screen differs from what the window draws
// without it; where it shows nothing, the two are alike.
std::string UndrawnWebViews(const std::vector<const QWidget*>& views, const QWidget* window,
                            const DifferenceTable& table, const QRegion& uncovered) {
  std::string text;
  for (const QWidget* view : views) {
    int differing = 0, pixels = 0;
    for (const QRect& r : QRegion(ClippedRect(view, window)) & uncovered) {
      differing += table.Count(r);
      pixels += r.width() * r.height();
    }
    if (differing <= kShareTolerance * pixels)
      text += PathOf(view).toStdString() + ": shows nothing of what it plays\n";
  }
  return text;
}

std::vector<Mismatch> Compare(QWidget* window, const std::vector<QWidget*>& controls, const QImage& screenShot,
                              const QRect& screen, const QRegion& masked, const std::vector<const QWidget*>& webViews,
                              std::string& undrawn) {
  const QRect onScreen = ToDevice(QRect(window->mapToGlobal(QPoint()), window->size()), window->devicePixelRatioF());
  const QImage expected = Drawn(window, webViews);
  const QImage shown = screenShot.copy(onScreen).convertToFormat(QImage::Format_RGB32);
  const QRegion visible = Uncovered(window, onScreen, screen);
  const QRegion uncovered = visible - masked;
  const DifferenceTable table(expected, shown);
  undrawn = UndrawnWebViews(webViews, window, table, visible);
  std::vector<Mismatch> found;
  for (QWidget* control : controls) {
    Mismatch m{control, 0, 0};
    for (const QRect& r : QRegion(ClippedRect(control, window)) & uncovered) {
      m.Differing += table.Count(r);
      m.Pixels += r.width() * r.height();
    }
    if (m.Differing > kPixelTolerance && m.Differing > kShareTolerance * m.Pixels) found.push_back(m);
  }
  if (!found.empty()) Dump(window, expected, shown);
  return found;
}

std::string Report(const std::vector<Mismatch>& found) {
  std::string text;
  for (const Mismatch& m : found) {
    // An outer control differs by the pixels of the inner one: name where it starts.
    bool inner = std::none_of(found.begin(), found.end(), [&](const Mismatch& other) {
      return other.Control != m.Control && m.Control->isAncestorOf(other.Control);
    });
    if (!inner) continue;
    text += PathOf(m.Control).toStdString() + ": " +
            QString::number(100.0 * m.Differing / m.Pixels, 'f', 1).toStdString() + "% of " + std::to_string(m.Pixels) +
            " pixels differ from what it draws\n";
  }
  return text;
}

// A control with its updates off draws nothing, on the screen or in the window's own
// picture: it would match a screen that shows what lay below it. Named where it starts.
std::string PaintingOff(const std::vector<QWidget*>& controls) {
  std::string text;
  for (const QWidget* control : controls)
    if (!control->updatesEnabled() && (control->isWindow() || control->parentWidget()->updatesEnabled()))
      text += PathOf(control).toStdString() + ": shown with its painting off\n";
  return text;
}

std::vector<QWidget*> VisibleControls(QWidget* window) {
  std::vector<QWidget*> controls{window};
  for (QWidget* control : window->findChildren<QWidget*>())
    if (control->isVisible() && control->window() == window) controls.push_back(control);
  return controls;
}

// The masked controls of the window, in its coordinates.
QRegion MaskedIn(const QWidget* window, const std::vector<const QWidget*>& masked) {
  QRegion region;
  for (const QWidget* control : masked)
    if (control->isVisible() && control->window() == window) region += ClippedRect(control, window);
  return region;
}

std::string CompareAll(const std::vector<const QWidget*>& masked) {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QImage screenShot = screen->grabWindow(0).toImage();
  std::string text;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || window->isMinimized()) continue;
    if (!window->windowHandle() || !window->windowHandle()->isExposed()) {
      text += PathOf(window).toStdString() + ": not exposed\n";
      continue;
    }
    std::vector<QWidget*> controls = VisibleControls(window);
    const std::vector<const QWidget*> webViews = WebViewsIn(window);
    // The web views and what is inside them are looked at on the screen alone.
    controls.erase(std::remove_if(controls.begin(), controls.end(),
                                  [&](const QWidget* c) {
                                    return std::any_of(webViews.begin(), webViews.end(), [&](const QWidget* view) {
                                      return view == c || view->isAncestorOf(c);
                                    });
                                  }),
                   controls.end());
    const QRect device = ToDevice(screen->geometry(), screen->devicePixelRatio());
    std::string undrawn;
    const std::string report =
        Report(Compare(window, controls, screenShot, device, MaskedIn(window, masked) + MaskedIn(window, webViews),
                       webViews, undrawn));
    text += PaintingOff(controls) + undrawn + report;
  }
  return text;
}

}  // namespace

std::string OnScreenMismatches(int timeoutMs, const std::vector<const QWidget*>& masked) {
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    std::string text = CompareAll(masked);
    if (text.empty() || timer.hasExpired(timeoutMs)) return text;
    QTest::qWait(50);
  }
}

}  // namespace remont::test
