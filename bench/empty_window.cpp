// The yardstick of the start-up benchmark: a Qt program that shows one empty window of
// the main window's size and ends once it has been painted.
#include <QApplication>
#include <QWidget>

#include "platform/StartupProbe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(775, 513);
  remont::QuitAfterFirstPaint(window);
  window.show();
  return app.exec();
}
