#pragma once
// The structure files' splitter ("split"): a bar aligned to a side of its parent that,
// dragged with the mouse, resizes the control next to it on that side.
#include <QFrame>
#include <QPointer>

namespace remont {

class Splitter : public QFrame {
  Q_OBJECT
 public:
  explicit Splitter(QWidget* parent);

  // Where the splitter was when ShowOrHide last hid it.
  int SavedLeft = 0;
  int SavedTop = 0;
  // The neighbour is never made smaller than this.
  int MinSize = 30;

  void ShowOrHide();
  // The visible, enabled control that touches the splitter on its aligned side.
  QWidget* FindControl() const;
  // Its width (height for a splitter at the top or bottom); -1 without one. Set as a drag
  // would set it, within the same bounds.
  int ControlExtent() const;
  void SetControlExtent(int extent);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool Horizontal() const;
  int MaxSize(const QWidget& control) const;
  void Resize(int delta);

  QPointer<QWidget> Control;
  QPoint DownPos;
  int DownSize = 0;
  int MaxAllowed = 0;
};

}  // namespace remont
