#pragma once
// The mouse-down event of the controls a movable window can be dragged by: button,
// modifier keys and the point within the control. The press goes no further, as each
// control has its own.
#include <QMouseEvent>

namespace remont {

template <class Control>
void ReportMouseDown(Control& control, QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  emit control.MouseDown(event.button(), event.modifiers(), at.x(), at.y());
  event.accept();
}

}  // namespace remont
