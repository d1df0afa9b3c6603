#pragma once
// A borderless window over every other, centred on the screen, showing one picture.
#include <QImage>
#include <QWidget>

namespace remont {

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  SplashWindow();
  // Takes the picture's size and the middle of the screen.
  void SetPicture(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage Picture;
};

}  // namespace remont
