/*
 * Shows one picture in a frameless window on top, sized to the picture and centred on the primary
 * screen.
 */
#include "controls/TSplashWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace remont {

TSplashWindow::TSplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("splash");
}

void TSplashWindow::SetPicture(const QImage& picture) {
  Picture = picture;
  QRect r(QPoint(), picture.size());
  // With no screen to ask, the window stays at the origin.
  if (QScreen* screen = QGuiApplication::primaryScreen()) r.moveCenter(screen->geometry().center());
  setGeometry(r);
  update();
}

void TSplashWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, Picture);
}

}  // namespace remont
