/*
 * Gives a frameless window its border, caption, window state, sizing and show animation. State,
 * Style and the border width decide FrameMargins, from which the content margins, the caption's
 * place and the painted border are derived. Commands from the caption and the system menu go to
 * the window first, and DefaultSystemCommand carries out those it leaves to the frame. Moves and
 * resizes are offered to the window system, and a FrameTracker follows the mouse where that fails.
 */
#include "controls/WindowFrame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QRandomGenerator>
#include <QScreen>
#include <QStyle>
#include <QWhatsThis>
#include <QWindow>
#include <array>

#include "controls/SkinnedWindow.h"
#include "controls/ThemeLink.h"
#include "controls/WindowCaption.h"
#include "support/CodePage.h"

namespace remont {
namespace {

QString MenuText(unsigned command) {
  switch (command) {
    case SystemRestore:
      return QString::fromUtf8("Восстановить");
    case SystemMinimize:
      return QString::fromUtf8("Свернуть");
    case SystemMaximize:
      return QString::fromUtf8("Развернуть");
    case SystemClose:
      return QString::fromUtf8("Закрыть");
    default:
      return {};
  }
}

// Follows the mouse until the button is released, for window systems that do not move
// or size windows themselves.
class FrameTracker : public QObject {
 public:
  FrameTracker(SkinnedWindow* window, Qt::Edges edges, const QPoint& start)
      : QObject(window), Window(window), Edges(edges), Start(start), StartBounds(window->geometry()) {
    // A filter on the application sees the mouse wherever it goes, also over other widgets of the
    // program.
    qApp->installEventFilter(this);
  }
  ~FrameTracker() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) {
      auto* m = static_cast<QMouseEvent*>(event);
      // The release can be missed, so a move without the left button also ends the tracking.
      // Deletion is deferred because the object is still inside its own event filter.
      if (!(m->buttons() & Qt::LeftButton)) {
        deleteLater();
        return false;
      }
      Follow(m->globalPosition().toPoint() - Start);
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      deleteLater();
      return true;
    }
    return false;
  }

 private:
  // Works from the bounds at the start and the whole distance since, so small errors don't add up.
  // No edges means a move.
  void Follow(const QPoint& delta) {
    if (!Edges) {
      Window->move(StartBounds.topLeft() + delta);
      return;
    }
    QRect r = StartBounds;
    QSize min = Window->minimumSize().expandedTo(QSize(64, 32));
    // The moving edge stops at the minimum size and the opposite edge stays put. QRect's right is
    // left + width - 1: with left 100, right 299 and a minimum of 64, left goes no further than
    // 236, a width of exactly 64.
    if (Edges & Qt::LeftEdge) r.setLeft(std::min(r.left() + delta.x(), r.right() - min.width() + 1));
    if (Edges & Qt::RightEdge) r.setRight(std::max(r.right() + delta.x(), r.left() + min.width() - 1));
    if (Edges & Qt::TopEdge) r.setTop(std::min(r.top() + delta.y(), r.bottom() - min.height() + 1));
    if (Edges & Qt::BottomEdge) r.setBottom(std::max(r.bottom() + delta.y(), r.top() + min.height() - 1));
    SetBounds(Window, r);
  }

  SkinnedWindow* Window;
  Qt::Edges Edges;
  QPoint Start;
  QRect StartBounds;
};

enum class Effect { Fade, Slide, Zoom };

// Effect names are matched by the words in them; "random" picks one of the others.
Effect EffectFor(const std::string& name) {
  std::string n = LatinLowerCase(name);
  auto has = [&n](const char* word) { return n.find(word) != std::string::npos; };
  // The bound has to match the number of Effect values. Words are tested in order, so a name with
  // both "slide" and "zoom" slides.
  if (has("random")) return static_cast<Effect>(QRandomGenerator::global()->bounded(3));
  if (has("slide") || has("roll") || has("wipe") || has("scroll")) return Effect::Slide;
  if (has("zoom") || has("stretch") || has("expand") || has("grow") || has("circle")) return Effect::Zoom;
  return Effect::Fade;
}

// Corners come first, since the single edge test would match them too.
Qt::CursorShape CursorFor(Qt::Edges e) {
  if (e == (Qt::LeftEdge | Qt::TopEdge) || e == (Qt::RightEdge | Qt::BottomEdge)) return Qt::SizeFDiagCursor;
  if (e == (Qt::RightEdge | Qt::TopEdge) || e == (Qt::LeftEdge | Qt::BottomEdge)) return Qt::SizeBDiagCursor;
  if (e & (Qt::LeftEdge | Qt::RightEdge)) return Qt::SizeHorCursor;
  return Qt::SizeVerCursor;
}

}  // namespace

WindowFrame::WindowFrame(SkinnedWindow* window) : QObject(window), Window(window) {
  CaptionBar = new WindowCaption(this, window);
}

// The tracker is a child of the window, not of the frame, and could otherwise outlive it.
WindowFrame::~WindowFrame() { delete Tracker.data(); }

void WindowFrame::SetBorderIcons(BorderIconSet icons) {
  Icons = icons;
  CaptionBar->update();
}

void WindowFrame::SetIcon(BorderIcon icon, bool on) {
  SetBorderIcons(on ? Icons | IconBit(icon) : Icons & ~IconBit(icon));
}

void WindowFrame::SetWindowState(FrameWindowState state) {
  if (state == State) return;
  bool maximizing = state == FrameWindowState::Maximized;
  bool restoring = State == FrameWindowState::Maximized && state == FrameWindowState::Normal;
  // Raised while State and the bounds are still the old ones, so the handler can still read them.
  if ((maximizing || restoring) && OnMaximize) OnMaximize();
  FrameWindowState old = State;
  // FrameMargins and EdgesAt read State, so it is set before the window changes its size.
  State = state;
  switch (state) {
    case FrameWindowState::Maximized: {
      // Only the Normal state has bounds to return to; coming from Minimized, those saved earlier
      // stay.
      if (old == FrameWindowState::Normal) NormalBounds = Window->geometry();
      if (old == FrameWindowState::Minimized) Window->showNormal();
      QScreen* screen = Window->screen() ? Window->screen() : QGuiApplication::primaryScreen();
      // Fills the work area by its bounds, not by Qt's maximized state, which is why State has to
      // remember it.
      if (screen) SetBounds(Window, screen->availableGeometry());
      break;
    }
    case FrameWindowState::Normal:
      if (old == FrameWindowState::Minimized) Window->showNormal();
      if (old == FrameWindowState::Maximized && NormalBounds.isValid()) SetBounds(Window, NormalBounds);
      break;
    case FrameWindowState::Minimized:
      Window->showMinimized();
      break;
  }
  // The border comes and goes with the state even where the bounds stay the same: a
  // window as large as the work area is maximized in place.
  Window->update();
  CaptionBar->update();
}

// Takes over a minimizing done or undone by the window system rather than by SetWindowState.
// Bounds are not touched and OnMaximize is not raised.
void WindowFrame::SyncStateFromWindow() {
  if (Window->isMinimized()) {
    State = FrameWindowState::Minimized;
  } else if (State == FrameWindowState::Minimized) {
    State = NormalBounds.isValid() && Window->geometry() != NormalBounds ? FrameWindowState::Maximized
                                                                         : FrameWindowState::Normal;
  }
}

void WindowFrame::SetStayOnTop(bool on) {
  if (on == OnTop) return;
  OnTop = on;
  // Changing a window flag hides the window in Qt, so visibility is read before and a shown window
  // is shown again.
  bool shown = Window->isVisible();
  Window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (shown) Window->show();
}

void WindowFrame::SetBorderStyle(FrameBorderStyle style) {
  Style = style;
  Relayout();
}

void WindowFrame::SetMinWidth(int width) { Window->setMinimumWidth(ClampExtent(width)); }
void WindowFrame::SetMinHeight(int height) { Window->setMinimumHeight(ClampExtent(height)); }

void WindowFrame::SetTheme(ThemeLink* link) {
  LinkedTheme = link;
  // The same sheet again (the window's next screen) would only polish it all once more.
  if (link && Window->styleSheet() != link->StyleSheet()) Window->setStyleSheet(link->StyleSheet());
  Relayout();
}

std::string WindowFrame::ThemeObject() const { return ThemeObjectOf(Window); }

void WindowFrame::SetThemeObject(const std::string& name) {
  // Style sheets may select anything inside the window by the window's theme object;
  // setting it polishes everything inside again.
  remont::SetThemeObject(Window, name);
  remont::SetThemeObject(CaptionBar, name);
  Relayout();
}

void WindowFrame::SetPainting(bool on) {
  PaintingOn = on;
  Window->setUpdatesEnabled(on);
}

void WindowFrame::Loaded() { Relayout(); }

// A border of 4 and a caption of 24 give 4, 28, 4, 4; maximized, the border goes and only 24 at
// the top stays.
QMargins WindowFrame::FrameMargins() const {
  if (Style == FrameBorderStyle::NoBorder) return {};
  int b = State == FrameWindowState::Maximized ? 0 : Window->BorderWidth();
  return QMargins(b, b + CaptionBar->CaptionHeight(), b, b);
}

// Empty without a border, which makes LayoutFrame hide the caption. A window 300 wide with a
// border of 4 leaves it 292.
QRect WindowFrame::CaptionRect() const {
  if (Style == FrameBorderStyle::NoBorder) return {};
  QMargins m = FrameMargins();
  return QRect(m.left(), m.top() - CaptionBar->CaptionHeight(), Window->width() - m.left() - m.right(),
               CaptionBar->CaptionHeight());
}

void WindowFrame::Relayout() {
  Window->setContentsMargins(FrameMargins());
  Realign(Window);
  Window->update();
}

void WindowFrame::LayoutFrame() {
  QRect r = CaptionRect();
  CaptionBar->setVisible(!r.isEmpty());
  if (!r.isEmpty()) CaptionBar->setGeometry(r);
}

void WindowFrame::PaintFrame(QPainter& painter) {
  int b = FrameMargins().left();
  if (b <= 0) return;
  QPen pen(Window->BorderColor(), b);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // A pen is centred on its line, so the rectangle moves in by half its width: a border of 4 is
  // inset by 2 and covers the outer 4 pixels.
  painter.drawRect(QRectF(Window->rect()).adjusted(b / 2.0, b / 2.0, -b / 2.0, -b / 2.0));
}

void WindowFrame::BeginMove(const QPoint& globalPos) {
  // The handle is null until the native window exists, and the call returns false where the system
  // can't move windows; both fall through to the tracker.
  if (QWindow* handle = Window->windowHandle(); handle && handle->startSystemMove()) return;
  delete Tracker.data();
  Tracker = new FrameTracker(Window, {}, globalPos);
}

void WindowFrame::BeginResize(Qt::Edges edges, const QPoint& globalPos) {
  if (QWindow* handle = Window->windowHandle(); handle && handle->startSystemResize(edges)) return;
  delete Tracker.data();
  Tracker = new FrameTracker(Window, edges, globalPos);
}

bool WindowFrame::Tracking() const { return !Tracker.isNull(); }

Qt::Edges WindowFrame::EdgesAt(const QPoint& pos) const {
  if (!Dragging.Sizeable || State != FrameWindowState::Normal || Style == FrameBorderStyle::NoBorder) return {};
  // The grip is at least 4 pixels even where the border is thinner. In a width of 300 that is x 0
  // to 3 and 296 to 299; a corner gives two edges.
  int grip = std::max(Window->BorderWidth(), 4);
  Qt::Edges e;
  if (pos.x() < grip) e |= Qt::LeftEdge;
  if (pos.x() >= Window->width() - grip) e |= Qt::RightEdge;
  if (pos.y() < grip) e |= Qt::TopEdge;
  if (pos.y() >= Window->height() - grip) e |= Qt::BottomEdge;
  return e;
}

bool WindowFrame::MousePress(QMouseEvent* event) {
  Qt::Edges e = EdgesAt(event->position().toPoint());
  if (!e || event->button() != Qt::LeftButton) return false;
  BeginResize(e, event->globalPosition().toPoint());
  return true;
}

void WindowFrame::MouseMove(QMouseEvent* event) {
  if (event->buttons() != Qt::NoButton) return;
  Qt::Edges e = EdgesAt(event->position().toPoint());
  if (e)
    Window->setCursor(CursorFor(e));
  else
    Window->unsetCursor();
}

void WindowFrame::PlayShowAnimation() {
  if (!Animation.Enabled || Animation.Time <= 0) return;
  // Started with DeleteWhenStopped, the old animation goes away by itself once it is stopped.
  if (ShowAnimation) ShowAnimation->stop();
  QPropertyAnimation* a = nullptr;
  switch (EffectFor(Animation.EffectKind)) {
    case Effect::Fade:
      a = new QPropertyAnimation(Window, "windowOpacity", this);
      a->setStartValue(0.0);
      a->setEndValue(1.0);
      break;
    case Effect::Slide: {
      a = new QPropertyAnimation(Window, "pos", this);
      // The window slides to where it stands now, so it has to be placed before this call. 600
      // high, it starts 120 above; 80 high, only 80.
      QPoint end = Window->pos();
      a->setStartValue(end - QPoint(0, std::min(Window->height(), 120)));
      a->setEndValue(end);
      break;
    }
    case Effect::Zoom: {
      a = new QPropertyAnimation(Window, "geometry", this);
      QRect end = Window->geometry();
      QRect start(QPoint(), end.size() / 4);
      start.moveCenter(end.center());
      a->setStartValue(start);
      a->setEndValue(end);
      break;
    }
  }
  a->setDuration(Animation.Time);
  ShowAnimation = a;
  a->start(QAbstractAnimation::DeleteWhenStopped);
}

QAbstractAnimation* WindowFrame::RunningAnimation() const { return ShowAnimation.data(); }

void WindowFrame::DefaultSystemCommand(unsigned command) {
  switch (command) {
    case SystemClose:
      Window->close();
      break;
    case SystemMinimize:
      SetWindowState(FrameWindowState::Minimized);
      break;
    case SystemMaximize:
      SetWindowState(FrameWindowState::Maximized);
      break;
    case SystemRestore:
      SetWindowState(FrameWindowState::Normal);
      break;
    case SystemMove:
    case SystemDragMove:
      BeginMove(QCursor::pos());
      break;
    case SystemContextHelp:
      QWhatsThis::enterWhatsThisMode();
      break;
    default:
      break;
  }
}

void WindowFrame::ShowSystemMenu(const QPoint& globalPos) {
  QMenu menu(Window);
  if (SystemMenuLink) {
    // The actions are shared, not copied: their owner stays the same and their own handlers run.
    menu.addActions(SystemMenuLink->actions());
    if (!SystemMenuLink->actions().isEmpty()) menu.addSeparator();
  }
  auto add = [&](unsigned command, bool enabled) {
    QAction* a = menu.addAction(MenuText(command));
    a->setEnabled(enabled);
    a->setData(command);
  };
  add(SystemRestore, State != FrameWindowState::Normal);
  add(SystemMinimize, HasIcon(MinimizeIcon) && State != FrameWindowState::Minimized);
  add(SystemMaximize, HasIcon(MaximizeIcon) && State != FrameWindowState::Maximized);
  menu.addSeparator();
  add(SystemClose, true);
  QAction* chosen = menu.exec(globalPos);
  // The command travels as the action's data. Nothing is chosen when the menu is dismissed, and an
  // action without data has done its work by its own trigger.
  if (chosen && chosen->data().isValid()) Window->SystemCommand(chosen->data().toUInt());
}

void WindowFrame::NotifyResizing() {
  if (OnResizing) OnResizing();
}

}  // namespace remont
