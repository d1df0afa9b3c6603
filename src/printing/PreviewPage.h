#pragma once
// A paint box of the preview: it draws and takes the mouse through its owner's handlers.
#include <QWidget>
#include <functional>

namespace remont {

class PreviewPage : public QWidget {
 public:
  explicit PreviewPage(QWidget* parent) : QWidget(parent) {}

  std::function<void(QPainter&)> OnPaint;
  std::function<void(QMouseEvent*)> OnPress;
  std::function<void(QMouseEvent*)> OnMove;
  std::function<void(QMouseEvent*)> OnRelease;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override { Pass(OnPress, event); }
  void mouseMoveEvent(QMouseEvent* event) override { Pass(OnMove, event); }
  void mouseReleaseEvent(QMouseEvent* event) override { Pass(OnRelease, event); }

 private:
  static void Pass(const std::function<void(QMouseEvent*)>& handler, QMouseEvent* event) {
    if (handler) handler(event);
  }
};

}  // namespace remont
