#include "controls/TSkTrackBar.h"

#include <QMouseEvent>

namespace remont {

TSkTrackBar::TSkTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setRange(0, 10);
  setTickPosition(QSlider::TicksBelow);
}

void TSkTrackBar::mousePressEvent(QMouseEvent* event) {
  emit MouseDown();
  QSlider::mousePressEvent(event);
}

void TSkTrackBar::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  // After the bar has taken its new position, which the player then reads.
  emit MouseUp();
}

}  // namespace remont
