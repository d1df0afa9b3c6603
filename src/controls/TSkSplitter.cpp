/*
 * Lets the user drag the edge of a neighbouring control. A left press finds the neighbour and
 * records the mouse position, its size and the largest size allowed; each move computes a new size
 * from these, and the release ends the drag. The splitter's alignment decides on which side the
 * neighbour lies, which axis counts and which direction makes it grow.
 */
#include "controls/TSkSplitter.h"

#include <QMouseEvent>
#include <algorithm>

#include "controls/ControlPlacement.h"
#include "controls/PanelPlace.h"

namespace remont {
namespace {

// Any other shape counts as set from outside, and enterEvent leaves it alone.
bool IsSplitCursor(Qt::CursorShape shape) {
  return shape == Qt::ArrowCursor || shape == Qt::SplitHCursor || shape == Qt::SplitVCursor;
}

// A control with no width (height) is found by the pixel beside it, as a splitter
// dragged to the very edge must still find what it collapsed.
QRect HitRect(const QWidget& control, TAlign side) {
  QRect r = control.geometry();
  const bool before = side == TAlign::Left || side == TAlign::Top;
  // With a left splitter and a collapsed control both at x 0, FindControl probes x -1, so the test
  // rectangle must start at -1 as well.
  if (r.width() == 0) r = QRect(before ? r.x() - 1 : r.x(), r.y(), 1, r.height());
  if (r.height() == 0) r = QRect(r.x(), before ? r.y() - 1 : r.y(), r.width(), 1);
  return r;
}

}  // namespace

TSkSplitter::TSkSplitter(QWidget* parent) : QFrame(parent) {
  setAttribute(Qt::WA_StyledBackground);
  // The platform splitter's own defaults: 3 by 100, on the left.
  resize(3, 100);
  SetAlign(this, TAlign::Left);
}

void TSkSplitter::ShowOrHide() { ShowOrHideInPlace(*this, SavedLeft, SavedTop); }

bool TSkSplitter::Horizontal() const {
  const TAlign a = AlignOf(this);
  return a == TAlign::Left || a == TAlign::Right;
}

QWidget* TSkSplitter::FindControl() const {
  const TAlign side = AlignOf(this);
  // The probe is one pixel outside the splitter, level with its top left corner: a left splitter
  // at (200, 0) looks at (199, 0).
  QPoint p = pos();
  switch (side) {
    case TAlign::Left:
      p.rx() -= 1;
      break;
    case TAlign::Right:
      p.rx() += width();
      break;
    case TAlign::Top:
      p.ry() -= 1;
      break;
    case TAlign::Bottom:
      p.ry() += height();
      break;
    default:
      return nullptr;
  }
  if (!parentWidget()) return nullptr;
  for (QObject* o : parentWidget()->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    // The first match in child order wins; hidden, disabled and top-level widgets are passed over.
    if (c && c != this && !c->isWindow() && !c->isHidden() && c->isEnabled() && HitRect(*c, side).contains(p)) return c;
  }
  return nullptr;
}

// Needs a parent; the press handler calls it only after FindControl has found a neighbour, which
// proves there is one.
int TSkSplitter::MaxSize(const QWidget& control) const {
  // The room the sides leave, as the parent lays aligned controls out.
  const bool horizontal = Horizontal();
  const QSize client = ClientSize(parentWidget());
  int room = (horizontal ? client.width() : client.height()) - MinSize;
  for (QObject* o : parentWidget()->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    if (!c || c->isHidden() || c->isWindow()) continue;
    const TAlign a = AlignOf(c);
    // The splitter is a child too, so its own width is taken off here.
    if (horizontal && (a == TAlign::Left || a == TAlign::Right)) room -= c->width();
    if (!horizontal && (a == TAlign::Top || a == TAlign::Bottom)) room -= c->height();
  }
  // The neighbour's size went off in the loop and is given back. If MinSize were 30, a client
  // width of 800 with a neighbour of 200 and a splitter of 3 would leave 567, so the neighbour
  // could grow to 767.
  return room + (horizontal ? control.width() : control.height());
}

void TSkSplitter::enterEvent(QEnterEvent* event) {
  if (IsSplitCursor(cursor().shape())) setCursor(Horizontal() ? Qt::SplitHCursor : Qt::SplitVCursor);
  QFrame::enterEvent(event);
}

void TSkSplitter::mousePressEvent(QMouseEvent* event) {
  // A press of another button clears Control, so the moves after it resize nothing.
  Control = event->button() == Qt::LeftButton ? FindControl() : nullptr;
  if (Control) {
    // Screen coordinates stay valid when the splitter itself moves during the drag.
    DownPos = event->globalPosition().toPoint();
    DownSize = Horizontal() ? Control->width() : Control->height();
    MaxAllowed = MaxSize(*Control);
  }
  event->accept();
}

void TSkSplitter::mouseMoveEvent(QMouseEvent* event) {
  if (!Control) return;
  // Measured from the press, not the last move, so dragging past a limit and back adds up no
  // error.
  const QPoint moved = event->globalPosition().toPoint() - DownPos;
  Resize(Horizontal() ? moved.x() : moved.y());
}

void TSkSplitter::mouseReleaseEvent(QMouseEvent* event) {
  Control = nullptr;
  event->accept();
}

void TSkSplitter::Resize(int delta) {
  const TAlign side = AlignOf(this);
  // From a size of 200, a move of +30 gives 230 on the left or top and 170 on the right or bottom.
  // The upper bound is raised to MinSize when there is less room, because std::clamp needs its
  // bounds in order.
  const bool grows = side == TAlign::Left || side == TAlign::Top;
  // A neighbour is never snapped away to nothing: it stops at MinSize.
  const int size = std::clamp(DownSize + (grows ? delta : -delta), MinSize, std::max(MinSize, MaxAllowed));
  QRect g = Control->geometry();
  switch (side) {
    case TAlign::Left:
      g.setWidth(size);
      break;
    case TAlign::Top:
      g.setHeight(size);
      break;
    case TAlign::Right:
      // QRect's right() is the last pixel inside, hence the 1. At x 300 and width 100 it is 399;
      // size 130 puts the left edge at 270, and the far edge stays put.
      g.setLeft(g.right() + 1 - size);
      break;
    case TAlign::Bottom:
      g.setTop(g.bottom() + 1 - size);
      break;
    default:
      return;
  }
  SetBounds(Control, g);
}

}  // namespace remont
