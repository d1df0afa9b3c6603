// The drawing movie player's tests: a real web engine on the display the tests run on,
// with the module and the player's files from the program's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>

#include "controls/MoviePlugin.h"

int main(int argc, char** argv) {
  // The engine's sandbox refuses to run as root; test machines run as root.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // Listing the tests at build time needs no display.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  remont::MoviePlugin::SetFolder(REMONT_PROGRAM_DIR);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
