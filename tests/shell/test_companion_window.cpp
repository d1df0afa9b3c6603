#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "common/Ansi.h"
#include "platform/CompanionWindow.h"
// Last: Xlib's macros would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace remont {
namespace {

// A plain X client window, as another program would make it, with one title property.
class ForeignWindow {
 public:
  ForeignWindow(Display* d, const char* property, const char* type, const std::string& title) : D(d) {
    W = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 50, 50, 0, 0, 0);
    XChangeProperty(d, W, XInternAtom(d, property, False), XInternAtom(d, type, False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), int(title.size()));
    Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d, W, &del, 1);
    XMapWindow(d, W);
    XSync(d, False);
  }
  ~ForeignWindow() { XDestroyWindow(D, W); }
  ForeignWindow(const ForeignWindow&) = delete;
  ForeignWindow& operator=(const ForeignWindow&) = delete;
  // True when a close request reached the window.
  bool AskedToClose() {
    XSync(D, False);
    XEvent e;
    bool asked = false;
    while (XCheckTypedWindowEvent(D, W, ClientMessage, &e))
      asked = asked || Atom(e.xclient.data.l[0]) == XInternAtom(D, "WM_DELETE_WINDOW", False);
    return asked;
  }
  Display* D;
  Window W;
};

// The search must not depend on the locale we run in, nor on the one the other program
// ran in when it wrote its title.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) : Saved(setlocale(LC_ALL, nullptr)) {
    Valid = setlocale(LC_ALL, name) != nullptr;
  }
  ~ScopedLocale() { setlocale(LC_ALL, Saved.c_str()); }
  bool Valid = false;

 private:
  std::string Saved;
};

TEST(CompanionWindow, WindowsWithExactlyTheTitleAreAskedToCloseWhateverTheirEncoding) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) GTEST_SKIP() << "no X display";
  // Tests that run beside this one on the display may show windows of the same title.
  const std::string number = " " + std::to_string(getpid());
  const std::string utf8 = "Электросхема" + number;
  struct Case {
    const char* name;
    const char* property;
    const char* type;
    std::string title;
  } cases[] = {
      {"UTF-8 title", "_NET_WM_NAME", "UTF8_STRING", utf8},
      {"legacy title, UTF-8", "WM_NAME", "UTF8_STRING", utf8},
      {"legacy title, compound text", "WM_NAME", "COMPOUND_TEXT",
       "\x1b-L\xcd\xdb\xd5\xda\xe2\xe0\xde\xe1\xe5\xd5\xdc\xd0" + number},
      {"legacy title, compound text with UTF-8", "WM_NAME", "COMPOUND_TEXT", "\x1b%G" + utf8 + "\x1b%@"},
      // What Xlib makes of UTF-8 or code-page text in a C locale.
      {"legacy title, UTF-8 labelled Latin-1", "WM_NAME", "STRING", utf8},
      {"legacy title, code page labelled Latin-1", "WM_NAME", "STRING", test::A(utf8)},
  };
  for (const char* locale : {"C", "C.UTF-8"}) {
    ScopedLocale scoped(locale);
    if (!scoped.Valid) continue;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(locale) + ": " + c.name);
      ForeignWindow companion(d, c.property, c.type, c.title);
      ForeignWindow other(d, "_NET_WM_NAME", "UTF8_STRING", utf8 + " 2");
      ForeignWindow otherLegacy(d, "WM_NAME", "STRING", utf8 + " 2");
      EXPECT_EQ(AskWindowsToClose(test::A(utf8)), 1);
      EXPECT_TRUE(companion.AskedToClose());
      EXPECT_FALSE(other.AskedToClose());
      EXPECT_FALSE(otherLegacy.AskedToClose());
    }
  }
  XCloseDisplay(d);
}

// While the viewer's picture prints its window is out of the way, and back afterwards.
TEST(CompanionWindow, TheSendersWindowIsHiddenAndShownAgain) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) GTEST_SKIP() << "no X display";
  {
    ForeignWindow sender(d, "_NET_WM_NAME", "UTF8_STRING", "Электросхема " + std::to_string(getpid()));
    auto mapState = [&] {
      XSync(d, False);
      XWindowAttributes attributes{};
      XGetWindowAttributes(d, sender.W, &attributes);
      return attributes.map_state;
    };
    ASSERT_NE(mapState(), IsUnmapped);
    HideForeignWindow(sender.W);
    EXPECT_EQ(mapState(), IsUnmapped);
    ShowForeignWindowInFront(sender.W);
    EXPECT_NE(mapState(), IsUnmapped);
  }
  HideForeignWindow(0x7fffffff);  // gone or never there: nothing happens
  XCloseDisplay(d);
}

TEST(CompanionWindow, NothingHappensWithoutADisplay) {
  const char* old = std::getenv("DISPLAY");
  std::string saved = old ? old : "";
  setenv("DISPLAY", ":987", 1);  // no such server
  EXPECT_EQ(AskWindowsToClose(test::A("Электросхема")), 0);
  if (old)
    setenv("DISPLAY", saved.c_str(), 1);
  else
    unsetenv("DISPLAY");
}

}  // namespace
}  // namespace remont
