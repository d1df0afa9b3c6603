#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/Ansi.h"
#include "platform/CompanionWindow.h"
// Last: Xlib's macros would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace remont {
namespace {

// A plain X client window, as another program would make it.
class ForeignWindow {
 public:
  ForeignWindow(Display* d, const std::string& utf8Title) : D(d) {
    W = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 50, 50, 0, 0, 0);
    Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    XChangeProperty(d, W, netName, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8Title.data()), int(utf8Title.size()));
    Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d, W, &del, 1);
    XMapWindow(d, W);
    XSync(d, False);
  }
  ~ForeignWindow() { XDestroyWindow(D, W); }
  // True when a close request reached the window.
  bool AskedToClose() {
    XSync(D, False);
    XEvent e;
    while (XCheckTypedWindowEvent(D, W, ClientMessage, &e))
      if (Atom(e.xclient.data.l[0]) == XInternAtom(D, "WM_DELETE_WINDOW", False)) return true;
    return false;
  }
  Display* D;
  Window W;
};

TEST(CompanionWindow, WindowsWithExactlyTheTitleAreAskedToClose) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) GTEST_SKIP() << "no X display";
  {
    ForeignWindow companion(d, "Электросхема");
    ForeignWindow other(d, "Электросхема 2");
    EXPECT_EQ(AskWindowsToClose(test::A("Электросхема")), 1);
    EXPECT_TRUE(companion.AskedToClose());
    EXPECT_FALSE(other.AskedToClose());
  }
  XCloseDisplay(d);
}

TEST(CompanionWindow, NothingHappensWithoutADisplay) {
  const char* old = std::getenv("DISPLAY");
  std::string saved = old ? old : "";
  setenv("DISPLAY", ":987", 1);  // no such server
  EXPECT_EQ(AskWindowsToClose(test::A("Электросхема")), 0);
  if (old) setenv("DISPLAY", saved.c_str(), 1); else unsetenv("DISPLAY");
}

}  // namespace
}  // namespace remont
