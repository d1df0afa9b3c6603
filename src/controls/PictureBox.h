#pragma once
// The structure files' picture ("pic"): what it shows comes from its theme object.
#include <QFrame>

namespace remont {

class PictureBox : public QFrame {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent);

 signals:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace remont
