/*
 * Scrolls freely placed children by keeping one plain client widget as large as they need, and at
 * least as large as the viewport. The area filters the events of the client and of each widget
 * added to it, so a child that comes, goes, moves, resizes, shows or hides leads to UpdateRange,
 * as does a resize of the area itself.
 */
#include "controls/ScrollArea.h"

#include <QChildEvent>
#include <QEvent>
#include <QScrollBar>

#include "controls/ControlPlacement.h"

namespace remont {

ScrollArea::ScrollArea(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(false);
  setAttribute(Qt::WA_StyledBackground);
  auto* client = new QWidget;
  client->setObjectName(QStringLiteral("client"));
  setWidget(client);
  client->installEventFilter(this);
  UpdateRange();
}

void ScrollArea::UpdateRange() {
  QWidget* client = Client();
  // Resizing the client below can send events back through the filter; Updating stops them from
  // starting the work again.
  if (Updating || !client) return;
  Updating = true;
  QSize size = viewport()->size();
  for (QObject* o : client->children()) {
    auto* child = qobject_cast<QWidget*>(o);
    // Aligned children follow the client; counting them would let it grow without end.
    if (!child || child->isHidden() || AlignOf(child) != ControlAlign::None) continue;
    // right() is x + width - 1, so a child at x 90 and 30 wide has right() 119 and needs a client
    // 120 wide.
    size = size.expandedTo(QSize(child->geometry().right() + 1, child->geometry().bottom() + 1));
  }
  if (client->size() != size) SetBounds(client, QRect(client->pos(), size));
  Updating = false;
}

void ScrollArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  UpdateRange();
}

bool ScrollArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Client()) {
    if (event->type() == QEvent::ChildAdded) {
      // The child may still be under construction; only its QObject side is used here.
      QObject* child = static_cast<QChildEvent*>(event)->child();
      if (child->isWidgetType()) child->installEventFilter(this);
    }
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) UpdateRange();
  } else {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
        UpdateRange();
        break;
      default:
        break;
    }
  }
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace remont
