#pragma once
// The enlarged picture in its window: drawn at a scale, centred along a side the view is
// longer on, kept on the view along the others. The wheel, plus and minus, and a double
// click zoom about the pointer; dragging pans; 0 fits the picture to the view again.
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <string>

class QMovie;

namespace remont {

class PictureCanvas : public QWidget {
  Q_OBJECT
 public:
  // One wheel notch or key press; a double click is two.
  static constexpr double kZoomStep = 1.25;
  // In pixels of the picture per pixel of the screen.
  static constexpr double kMaxScale = 8.0;

  explicit PictureCanvas(QWidget* parent = nullptr);

  // By content; an animation plays. Shown fitted. False when the bytes are no picture.
  bool ShowBytes(const std::string& bytes);
  void ShowImage(const QImage& picture);
  QSize PictureSize() const { return Picture.size(); }

  double Scale() const { return ScaleFactor; }
  // The whole picture on the view, never above the picture's own size.
  double FitScale() const;
  bool Fitted() const { return FollowsView; }
  void Fit();
  // The picture's point under at (view coordinates) stays under it.
  void ZoomAbout(double factor, QPointF at);
  // Where the picture's top left corner is drawn.
  QPointF Origin() const { return Corner; }
  // The picture's point under a point of the view.
  QPointF PictureAt(QPointF at) const { return (at - Corner) / ScaleFactor; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void KeepOnView();
  // The pointer when it is over the view, else the view's centre.
  QPointF KeyZoomPoint() const;
  void StopMovie();

  QImage Picture;
  QPointer<QMovie> Movie;
  double ScaleFactor = 1.0;
  QPointF Corner;
  bool FollowsView = true;
  bool Dragging = false;
  QPointF DragStart;
  QPointF CornerAtStart;
};

}  // namespace remont
