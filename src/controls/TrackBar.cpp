#include "controls/TrackBar.h"

#include <QMouseEvent>

namespace remont {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setRange(0, 10);
  setTickPosition(QSlider::TicksBelow);
}

void TrackBar::mousePressEvent(QMouseEvent* event) {
  emit MouseDown();
  QSlider::mousePressEvent(event);
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  // After the bar has taken its new position, which the player then reads.
  emit MouseUp();
}

}  // namespace remont
