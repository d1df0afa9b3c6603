// The on-screen checks look at the real X screen: without a display they are skipped with
// the exit code ctest counts as a skip.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

// Last: its macros clash with names in the headers above.
#include <X11/Xlib.h>

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::puts("no X display: skipped");
    return 77;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  // Closed only now: an Xvfb whose last client leaves resets and refuses the next one.
  XCloseDisplay(display);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
