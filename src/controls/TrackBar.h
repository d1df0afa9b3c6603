#pragma once
// The structure files' track bar ("track_bar"); a media or Flash player makes it its
// position bar and follows the mouse going down and up on it.
#include <QSlider>

namespace remont {

class TrackBar : public QSlider {
  Q_OBJECT
 public:
  explicit TrackBar(QWidget* parent);

 signals:
  void MouseDown();
  void MouseUp();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace remont
