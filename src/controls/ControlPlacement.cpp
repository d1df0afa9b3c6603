/*
 * Keeps a placement record for a control and lays out a parent's children from these records. The
 * setters create the record through Of(), which also puts a resize watcher on the parent; both are
 * child objects, found again by name. A resize or a setter leads to Realign(), which places
 * anchored and centred children one by one and then shares the client area among the aligned ones.
 * PlaceAt() carries the layout on into the children's own children. The screen functions keep
 * windows within reach, and SetBounds() joins both halves: it limits the rectangle, applies it,
 * takes new edge distances and lays out again.
 */
#include "controls/ControlPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <vector>

namespace remont {
namespace {

// Lives as a child of the control it describes, so it goes with it.
class Placement : public QObject {
 public:
  // The class has no Q_OBJECT, so findChild() cannot tell it from another QObject by type; the
  // object name is what identifies it.
  explicit Placement(QWidget* control) : QObject(control) { setObjectName(Name()); }
  static QString Name() { return QStringLiteral("remont_placement"); }

  ControlAlign Align = ControlAlign::None;
  AnchorSet Anchors = kDefaultAnchors;
  bool CenterHorz = false;
  bool CenterVert = false;
  // Edge distances and the parent's size when they were taken.
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  QSize ParentSize;

  // A record with default values places nothing, so Realign() leaves such a control where it is.
  bool Active() const { return Align != ControlAlign::None || Anchors != kDefaultAnchors || CenterHorz || CenterVert; }
};

// Lays the parent's children out whenever the parent's size changes.
class ResizeWatcher : public QObject {
 public:
  explicit ResizeWatcher(QWidget* parent) : QObject(parent) {
    setObjectName(Name());
    parent->installEventFilter(this);
  }
  static QString Name() { return QStringLiteral("remont_resize_watcher"); }

  // The client area the children were last laid out for.
  QRect LaidOutFor;

  // The widget already has its new size when the event arrives. Returning false lets the widget
  // handle the resize itself as well.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && watched == parent()) Realign(static_cast<QWidget*>(watched));
    return false;
  }
};

ResizeWatcher* WatcherOf(const QWidget* parent) {
  return parent->findChild<ResizeWatcher*>(ResizeWatcher::Name(), Qt::FindDirectChildrenOnly);
}

// A control whose children are laid out for its present client area already is left
// alone: laying out every level below each level again made a chain of nested panels
// cost the cube of its depth.
void RealignIfStale(QWidget* control) {
  const ResizeWatcher* watcher = WatcherOf(control);
  if (watcher && watcher->LaidOutFor == control->contentsRect()) return;
  Realign(control);
}

// Qt walks up to the window on every geometry change, even to the same rectangle.
void PlaceAt(QWidget* control, const QRect& r) {
  if (control->geometry() != r) control->setGeometry(r);
  RealignIfStale(control);
}

const Placement* Find(const QWidget* control) {
  return control ? control->findChild<Placement*>(Placement::Name(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The record of a control, made on first use. The watcher goes on the parent the control has at
// that moment, and one watcher serves all children of that parent.
Placement& Of(QWidget* control) {
  if (auto* p = control->findChild<Placement*>(Placement::Name(), Qt::FindDirectChildrenOnly)) return *p;
  if (QWidget* parent = control->parentWidget(); parent && !WatcherOf(parent)) new ResizeWatcher(parent);
  return *new Placement(control);
}

// Stores the gaps to the client area's edges: in a client width of 200, a control at 10 with width
// 50 has Left 10 and Right 140. Without a parent the client size is the invalid QSize(), -1 by -1.
void TakeDistances(QWidget* control, Placement& p) {
  QSize client = ClientSize(control->parentWidget());
  QRect g = control->geometry();
  p.Left = g.left();
  p.Top = g.top();
  p.Right = client.width() - g.left() - g.width();
  p.Bottom = client.height() - g.top() - g.height();
  p.ParentSize = client;
}

// One axis of an anchored control: the new start and length.
std::pair<int, int> AnchoredSpan(bool start, bool end, int dStart, int dEnd, int length, int oldParent, int parent) {
  if (start && end) return {dStart, parent - dStart - dEnd};
  if (end) return {parent - dEnd - length, length};
  if (start) return {dStart, length};
  // Neither edge: the middle keeps its relative place.
  const long long centre = dStart + length / 2;
  // A control at 40 with length 20 has its centre at 50; when the parent grows from 100 to 200 the
  // centre moves to 100 and the start to 90. The product is taken in long long so that it cannot
  // overflow, and an old size of 0 or less gives no ratio, so the centre stays.
  const long long middle = oldParent > 0 ? centre * parent / oldParent : centre;
  return {static_cast<int>(middle) - length / 2, length};
}

void PlaceAnchored(QWidget* c, const Placement& p, QSize client) {
  QRect g = c->geometry();
  auto [x, w] = AnchoredSpan(p.Anchors & AnchorLeft, p.Anchors & AnchorRight, p.Left, p.Right, g.width(),
                             p.ParentSize.width(), client.width());
  auto [y, h] = AnchoredSpan(p.Anchors & AnchorTop, p.Anchors & AnchorBottom, p.Top, p.Bottom, g.height(),
                             p.ParentSize.height(), client.height());
  // Centring replaces only the start. The length still comes from the anchors, so a control
  // anchored on both sides is stretched first and then centred.
  if (p.CenterHorz) x = (client.width() - w) / 2;
  if (p.CenterVert) y = (client.height() - h) / 2;
  PlaceAt(c, QRect(x, y, std::max(w, 0), std::max(h, 0)));
}

// The sides in the order they take their room; within a side, nearest the edge first.
void PlaceAligned(const std::vector<QWidget*>& controls, QRect room) {
  for (ControlAlign side :
       {ControlAlign::Top, ControlAlign::Bottom, ControlAlign::Left, ControlAlign::Right, ControlAlign::Client}) {
    std::vector<QWidget*> row;
    for (QWidget* c : controls)
      if (Find(c)->Align == side) row.push_back(c);
    // The present positions decide the order within a side, so moving a control past its neighbour
    // swaps them at the next layout. The stable sort keeps controls at equal positions in child
    // order.
    std::stable_sort(row.begin(), row.end(), [side](QWidget* a, QWidget* b) {
      QRect ga = a->geometry(), gb = b->geometry();
      switch (side) {
        case ControlAlign::Top:
          return ga.top() < gb.top();
        case ControlAlign::Bottom:
          return ga.bottom() > gb.bottom();
        case ControlAlign::Left:
          return ga.left() < gb.left();
        case ControlAlign::Right:
          return ga.right() > gb.right();
        default:
          return false;
      }
    });
    for (QWidget* c : row) {
      QRect g = c->geometry();
      QRect r;
      switch (side) {
        case ControlAlign::Top:
          r = QRect(room.left(), room.top(), room.width(), g.height());
          room.setTop(room.top() + g.height());
          break;
        case ControlAlign::Bottom:
          // QRect's bottom() and right() are the last pixel inside, hence the + 1 before the size
          // is taken off.
          r = QRect(room.left(), room.bottom() + 1 - g.height(), room.width(), g.height());
          room.setBottom(room.bottom() - g.height());
          break;
        case ControlAlign::Left:
          r = QRect(room.left(), room.top(), g.width(), room.height());
          room.setLeft(room.left() + g.width());
          break;
        case ControlAlign::Right:
          r = QRect(room.right() + 1 - g.width(), room.top(), g.width(), room.height());
          room.setRight(room.right() - g.width());
          break;
        default:
          r = room;
          break;
      }
      // Once the strips have used up the room its size goes below zero; such controls get an empty
      // rectangle.
      r.setWidth(std::max(r.width(), 0));
      r.setHeight(std::max(r.height(), 0));
      PlaceAt(c, r);
    }
  }
}

}  // namespace

ControlAlign AlignOf(const QWidget* control) {
  const Placement* p = Find(control);
  return p ? p->Align : ControlAlign::None;
}

void SetAlign(QWidget* control, ControlAlign align) {
  Of(control).Align = align;
  if (control->parentWidget()) Realign(control->parentWidget());
}

AnchorSet AnchorsOf(const QWidget* control) {
  const Placement* p = Find(control);
  return p ? p->Anchors : kDefaultAnchors;
}

void SetAnchors(QWidget* control, AnchorSet anchors) {
  Placement& p = Of(control);
  p.Anchors = anchors;
  // The distances come from the present geometry, so nothing has to move now and no layout is run.
  TakeDistances(control, p);
}

bool CentredHorz(const QWidget* control) {
  const Placement* p = Find(control);
  return p && p->CenterHorz;
}

bool CentredVert(const QWidget* control) {
  const Placement* p = Find(control);
  return p && p->CenterVert;
}

void SetCentred(QWidget* control, bool horz, bool vert) {
  Placement& p = Of(control);
  p.CenterHorz = horz;
  p.CenterVert = vert;
  if (control->parentWidget()) Realign(control->parentWidget());
}

int ClampExtent(int size) { return std::clamp(size, 0, kMaxExtent); }
int ClampPosition(int position) { return std::clamp(position, -kMaxExtent, kMaxExtent); }

bool OnSomeScreen(const QRect& bounds) {
  // A window of no width or height is where its corner is.
  const QRect probe(bounds.topLeft(), bounds.size().expandedTo(QSize(1, 1)));
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().intersects(probe)) return true;
  return false;
}

// Tries the wanted corner, then the fallback, then the primary screen's work area. With no screens
// the bounds come back unchanged.
QRect FitOnScreens(const QRect& bounds, const QPoint& fallback) {
  QRect all;
  for (const QScreen* screen : QGuiApplication::screens()) all |= screen->geometry();
  if (all.isEmpty()) return bounds;
  QRect fitted(bounds.topLeft(), bounds.size().boundedTo(all.size()));
  if (OnSomeScreen(fitted)) return fitted;
  fitted.moveTopLeft(fallback);
  if (OnSomeScreen(fitted)) return fitted;
  const QScreen* primary = QGuiApplication::primaryScreen();
  fitted.moveTopLeft(primary ? primary->availableGeometry().topLeft() : all.topLeft());
  return fitted;
}

namespace {

// Bounds that touch no work area have a common area of 0 everywhere, which leaves the primary
// screen chosen.
const QScreen* ScreenHolding(const QRect& bounds) {
  const QScreen* best = QGuiApplication::primaryScreen();
  long long most = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect common = screen->availableGeometry() & bounds;
    const long long area = static_cast<long long>(common.width()) * common.height();
    if (area > most) {
      most = area;
      best = screen;
    }
  }
  return best;
}

}  // namespace

QRect FitInWorkArea(const QRect& bounds) {
  const QScreen* screen = ScreenHolding(bounds);
  if (!screen) return bounds;
  const QRect area = screen->availableGeometry();
  QRect fitted(bounds.topLeft(), bounds.size().boundedTo(area.size()));
  // Cutting the size first keeps the upper limit from falling below the lower one, which
  // std::clamp requires. In a work area 1920 wide starting at 0, a window of width 800 at 1500
  // moves to 1120.
  fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() + 1 - fitted.width()));
  fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() + 1 - fitted.height()));
  return fitted;
}

void SetBounds(QWidget* control, int left, int top, int width, int height) {
  QRect bounds(ClampPosition(left), ClampPosition(top), ClampExtent(width), ClampExtent(height));
  if (control->isWindow()) bounds = FitOnScreens(bounds, control->pos());
  control->setGeometry(bounds);
  if (auto* p = const_cast<Placement*>(Find(control))) {
    // The distances must be taken before any layout, or the next one would put an anchored control
    // back at its old place. For a control aligned to a side, the parent's layout then keeps the
    // new thickness and sets the rest.
    TakeDistances(control, *p);
    if (p->Align != ControlAlign::None && p->Align != ControlAlign::Custom && control->parentWidget())
      Realign(control->parentWidget());
  }
  Realign(control);
}

void SetBounds(QWidget* control, const QRect& bounds) {
  SetBounds(control, bounds.x(), bounds.y(), bounds.width(), bounds.height());
}

void SetLeft(QWidget* c, int left) { SetBounds(c, left, c->y(), c->width(), c->height()); }
void SetTop(QWidget* c, int top) { SetBounds(c, c->x(), top, c->width(), c->height()); }
void SetWidth(QWidget* c, int width) { SetBounds(c, c->x(), c->y(), width, c->height()); }
void SetHeight(QWidget* c, int height) { SetBounds(c, c->x(), c->y(), c->width(), height); }

QSize ClientSize(const QWidget* parent) { return parent ? parent->contentsRect().size() : QSize(); }

void Realign(QWidget* parent) {
  if (!parent) return;
  // CustomLayout is not a QObject, so only dynamic_cast finds it. It runs before the client area
  // is noted and measured, so a change it makes to the contents rectangle counts.
  if (auto* custom = dynamic_cast<CustomLayout*>(parent)) custom->LayoutChildren();
  if (ResizeWatcher* watcher = WatcherOf(parent)) watcher->LaidOutFor = parent->contentsRect();
  std::vector<QWidget*> aligned;
  QSize client = ClientSize(parent);
  for (QObject* o : parent->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    // Children that are not widgets give a null c, for which Find() returns null, so they are
    // skipped here.
    const Placement* p = Find(c);
    if (!p || !p->Active() || c->isWindow()) continue;
    if (p->Align != ControlAlign::None && p->Align != ControlAlign::Custom) {
      // A hidden aligned control takes no room, while anchored and centred ones are placed even
      // when hidden. Custom alignment goes the anchored way.
      if (!c->isHidden()) aligned.push_back(c);
    } else {
      PlaceAnchored(c, *p, client);
    }
  }
  PlaceAligned(aligned, parent->contentsRect());
}

}  // namespace remont
