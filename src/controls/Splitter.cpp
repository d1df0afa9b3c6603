/*
 * Resizes the neighbour on the splitter's aligned side, either by dragging or through
 * SetControlExtent. Both ways find the neighbour, note its starting size and the largest size
 * allowed, and then call Resize, which works from that starting size and not from the last step.
 * Control is set only while such a change is under way; Resize relies on it and does not check it.
 */
#include "controls/Splitter.h"

#include <QMouseEvent>
#include <algorithm>

#include "controls/ControlPlacement.h"
#include "controls/PanelPlace.h"

namespace remont {
namespace {

bool IsSplitCursor(Qt::CursorShape shape) {
  return shape == Qt::ArrowCursor || shape == Qt::SplitHCursor || shape == Qt::SplitVCursor;
}

// A control with no width (height) is found by the pixel beside it, as a splitter
// dragged to the very edge must still find what it collapsed.
QRect HitRect(const QWidget& control, ControlAlign side) {
  QRect r = control.geometry();
  const bool before = side == ControlAlign::Left || side == ControlAlign::Top;
  // A left neighbour collapsed at x 0 leaves the splitter at x 0, which probes x -1; the one-pixel
  // rectangle at -1 is what makes it found.
  if (r.width() == 0) r = QRect(before ? r.x() - 1 : r.x(), r.y(), 1, r.height());
  if (r.height() == 0) r = QRect(r.x(), before ? r.y() - 1 : r.y(), r.width(), 1);
  return r;
}

}  // namespace

Splitter::Splitter(QWidget* parent) : QFrame(parent) {
  setAttribute(Qt::WA_StyledBackground);
  // The platform splitter's own defaults: 3 by 100, on the left.
  resize(3, 100);
  SetAlign(this, ControlAlign::Left);
}

void Splitter::ShowOrHide() { ShowOrHideInPlace(*this, SavedLeft, SavedTop); }

bool Splitter::Horizontal() const {
  const ControlAlign a = AlignOf(this);
  return a == ControlAlign::Left || a == ControlAlign::Right;
}

QWidget* Splitter::FindControl() const {
  const ControlAlign side = AlignOf(this);
  // Probes the pixel just outside the splitter, level with its top left corner; a splitter that is
  // not aligned to a side has no neighbour.
  QPoint p = pos();
  switch (side) {
    case ControlAlign::Left:
      p.rx() -= 1;
      break;
    case ControlAlign::Right:
      p.rx() += width();
      break;
    case ControlAlign::Top:
      p.ry() -= 1;
      break;
    case ControlAlign::Bottom:
      p.ry() += height();
      break;
    default:
      return nullptr;
  }
  if (!parentWidget()) return nullptr;
  for (QObject* o : parentWidget()->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    if (c && c != this && !c->isWindow() && !c->isHidden() && c->isEnabled() && HitRect(*c, side).contains(p)) return c;
  }
  return nullptr;
}

int Splitter::MaxSize(const QWidget& control) const {
  // The room the sides leave, as the parent lays aligned controls out.
  const bool horizontal = Horizontal();
  const QSize client = ClientSize(parentWidget());
  // Widths of all visible side-aligned siblings are taken off, this splitter and the neighbour
  // included; the neighbour's own is given back at the end. With a client 800 wide, MinSize 30, a
  // splitter of 3 and a neighbour of 200, room falls to 567 and the result is 767.
  int room = (horizontal ? client.width() : client.height()) - MinSize;
  for (QObject* o : parentWidget()->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    if (!c || c->isHidden() || c->isWindow()) continue;
    const ControlAlign a = AlignOf(c);
    if (horizontal && (a == ControlAlign::Left || a == ControlAlign::Right)) room -= c->width();
    if (!horizontal && (a == ControlAlign::Top || a == ControlAlign::Bottom)) room -= c->height();
  }
  return room + (horizontal ? control.width() : control.height());
}

int Splitter::ControlExtent() const {
  const QWidget* control = FindControl();
  // -1 tells a missing neighbour from one collapsed to 0.
  if (!control) return -1;
  return Horizontal() ? control->width() : control->height();
}

void Splitter::SetControlExtent(int extent) {
  Control = FindControl();
  if (!Control) return;
  // Acts as a drag that began at the wanted size and moved by nothing, so the same limits apply.
  DownSize = extent;
  MaxAllowed = MaxSize(*Control);
  Resize(0);
  Control = nullptr;
}

void Splitter::enterEvent(QEnterEvent* event) {
  // A cursor of another shape was chosen on purpose and is kept.
  if (IsSplitCursor(cursor().shape())) setCursor(Horizontal() ? Qt::SplitHCursor : Qt::SplitVCursor);
  QFrame::enterEvent(event);
}

void Splitter::mousePressEvent(QMouseEvent* event) {
  Control = event->button() == Qt::LeftButton ? FindControl() : nullptr;
  if (Control) {
    // Screen coordinates, because the splitter itself moves during the drag and local ones would
    // shift with it.
    DownPos = event->globalPosition().toPoint();
    DownSize = Horizontal() ? Control->width() : Control->height();
    MaxAllowed = MaxSize(*Control);
  }
  event->accept();
}

void Splitter::mouseMoveEvent(QMouseEvent* event) {
  if (!Control) return;
  const QPoint moved = event->globalPosition().toPoint() - DownPos;
  Resize(Horizontal() ? moved.x() : moved.y());
}

void Splitter::mouseReleaseEvent(QMouseEvent* event) {
  Control = nullptr;
  event->accept();
}

void Splitter::Resize(int delta) {
  const ControlAlign side = AlignOf(this);
  // On the left and top, moving right or down enlarges the neighbour; on the other sides it
  // shrinks it. The upper limit is raised to MinSize when there is too little room, as std::clamp
  // needs limits in order.
  const bool grows = side == ControlAlign::Left || side == ControlAlign::Top;
  // A neighbour is never snapped away to nothing: it stops at MinSize.
  const int size = std::clamp(DownSize + (grows ? delta : -delta), MinSize, std::max(MinSize, MaxAllowed));
  QRect g = Control->geometry();
  switch (side) {
    case ControlAlign::Left:
      g.setWidth(size);
      break;
    case ControlAlign::Top:
      g.setHeight(size);
      break;
    case ControlAlign::Right:
      // The outer edge stays put: a neighbour at x 700, 100 wide, has right() 799, and size 150
      // moves its left edge to 650.
      g.setLeft(g.right() + 1 - size);
      break;
    case ControlAlign::Bottom:
      g.setTop(g.bottom() + 1 - size);
      break;
    default:
      return;
  }
  SetBounds(Control, g);
}

}  // namespace remont
