/*
 * Shows one picture at its own size: SetPicture stores it and fits the window to it, and
 * paintEvent draws it from the top left corner.
 */
#include "controls/SplashWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace remont {

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("splash");
}

void SplashWindow::SetPicture(const QImage& picture) {
  Picture = picture;
  QRect r(QPoint(), picture.size());
  if (QScreen* screen = QGuiApplication::primaryScreen()) r.moveCenter(screen->geometry().center());
  setGeometry(r);
  // A picture of the same size leaves the geometry unchanged, so the repaint must be asked for.
  update();
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, Picture);
}

}  // namespace remont
