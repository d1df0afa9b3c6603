#include "views/PictureCanvas.h"

#include <QBuffer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "controls/ControlLook.h"
#include "controls/NightLook.h"
#include "pictures/LoadPicture.h"
#include "views/NightPage.h"

namespace remont {
namespace {

// Centred where the picture is shorter than the view, else no edge inside the view.
double PlaceAlong(double corner, double shown, double view) {
  if (shown <= view) return (view - shown) / 2;
  return std::clamp(corner, view - shown, 0.0);
}

}  // namespace

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName("PictureCanvas");
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::OpenHandCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PictureCanvas::ShowBytes(const std::string& bytes) {
  StopMovie();
  PictureBudget budget;
  const QImage first = budget.Decode(bytes, QSizeF());
  ShowImage(first);
  if (first.isNull()) return false;
  auto* buffer = new QBuffer(this);
  buffer->setData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  auto* movie = new QMovie(buffer, QByteArray(), this);
  buffer->setParent(movie);
  if (!movie->isValid() || movie->frameCount() < 2) {
    delete movie;
    return true;
  }
  Movie = movie;
  connect(movie, &QMovie::frameChanged, this, [this] {
    if (Movie) Picture = Movie->currentImage();
    update();
  });
  movie->start();
  return true;
}

void PictureCanvas::StopMovie() { delete Movie.data(); }

void PictureCanvas::ShowImage(const QImage& picture) {
  Picture = picture;
  Picture.setDevicePixelRatio(1);
  Fit();
}

double PictureCanvas::FitScale() const {
  if (Picture.isNull() || width() <= 0 || height() <= 0) return 1.0;
  return std::min({1.0, width() / double(Picture.width()), height() / double(Picture.height())});
}

void PictureCanvas::Fit() {
  FollowsView = true;
  ScaleFactor = FitScale();
  KeepOnView();
}

void PictureCanvas::ZoomAbout(double factor, QPointF at) {
  if (Picture.isNull()) return;
  // Smaller than fitted shows nothing more; the largest scale still shows a picture pixel
  // as a square one can point at.
  const double scale = std::clamp(ScaleFactor * factor, FitScale(), std::max(FitScale(), kMaxScale));
  const QPointF point = PictureAt(at);
  ScaleFactor = scale;
  Corner = at - point * scale;
  FollowsView = false;
  KeepOnView();
}

void PictureCanvas::KeepOnView() {
  Corner = QPointF(PlaceAlong(Corner.x(), Picture.width() * ScaleFactor, width()),
                   PlaceAlong(Corner.y(), Picture.height() * ScaleFactor, height()));
  update();
}

QPointF PictureCanvas::KeyZoomPoint() const {
  const QPoint pointer = mapFromGlobal(QCursor::pos());
  return rect().contains(pointer) ? QPointF(pointer) : QPointF(width() / 2.0, height() / 2.0);
}

void PictureCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // At night the picture lies on the page's dark ground, as it does in the page.
  painter.fillRect(rect(), NightLookOn() ? NightPageGround() : palette().color(QPalette::Window));
  if (!Picture.isNull()) {
    // Far in, each picture pixel shows as the square it is.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ScaleFactor < 4);
    painter.drawImage(QRectF(Corner, QSizeF(Picture.size()) * ScaleFactor), Picture);
  }
  painter.end();
  if (hasFocus()) PaintFocusRim(this, palette());
}

bool PictureCanvas::event(QEvent* event) {
  if (event->type() == NightLookChanged()) update();
  return QWidget::event(event);
}

// The keys zoom the picture: the rim shows where they go.
void PictureCanvas::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void PictureCanvas::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

// A fitted picture stays fitted; a zoomed one keeps its centre on the view's.
void PictureCanvas::resizeEvent(QResizeEvent* event) {
  if (FollowsView) return Fit();
  Corner +=
      QPointF(event->size().width() - event->oldSize().width(), event->size().height() - event->oldSize().height()) / 2;
  KeepOnView();
}

void PictureCanvas::wheelEvent(QWheelEvent* event) {
  if (const int delta = event->angleDelta().y(); delta != 0)
    ZoomAbout(delta > 0 ? kZoomStep : 1 / kZoomStep, event->position());
  event->accept();
}

void PictureCanvas::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return ZoomAbout(kZoomStep, KeyZoomPoint());
    case Qt::Key_Minus:
      return ZoomAbout(1 / kZoomStep, KeyZoomPoint());
    case Qt::Key_0:
      return Fit();
    default:
      QWidget::keyPressEvent(event);
  }
}

void PictureCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  Dragging = true;
  DragStart = event->position();
  CornerAtStart = Corner;
  setCursor(Qt::ClosedHandCursor);
}

void PictureCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!Dragging) return;
  Corner = CornerAtStart + (event->position() - DragStart);
  KeepOnView();
}

void PictureCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  Dragging = false;
  setCursor(Qt::OpenHandCursor);
}

// At the largest scale a double click goes back to the fitted picture.
void PictureCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (ScaleFactor >= std::max(FitScale(), kMaxScale)) return Fit();
  ZoomAbout(kZoomStep * kZoomStep, event->position());
}

}  // namespace remont
