#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <set>
#include <string>
#include <vector>

#include "platform/CompanionWindow.h"
#include "support/CodePage.h"

namespace remont {
namespace {

// Windows of other programs may vanish while we look at them; Xlib's default handler
// would end this process for that.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

class Connection {
 public:
  Connection() : D(XOpenDisplay(nullptr)) {
    if (D) Previous = XSetErrorHandler(IgnoreErrors);
  }
  ~Connection() {
    if (!D) return;
    XSync(D, False);  // errors of our requests arrive before the handler goes back
    XCloseDisplay(D);
    XSetErrorHandler(Previous);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Display* D;

 private:
  XErrorHandler Previous = nullptr;
};

std::vector<Window> Children(Display* d, Window w) {
  Window root = 0, parent = 0, *kids = nullptr;
  unsigned count = 0;
  std::vector<Window> out;
  if (XQueryTree(d, w, &root, &parent, &kids, &count) && kids) out.assign(kids, kids + count);
  if (kids) XFree(kids);
  return out;
}

std::vector<Window> ClientList(Display* d, Window root) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<Window> out;
  Atom list = XInternAtom(d, "_NET_CLIENT_LIST", True);
  if (list != None &&
      XGetWindowProperty(d, root, list, 0, 1 << 16, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      data && format == 32) {
    auto* ids = reinterpret_cast<unsigned long*>(data);
    out.assign(ids, ids + count);
  }
  if (data) XFree(data);
  return out;
}

// Top-level windows with or without a window manager: the managed client list, the
// root's children, and their children (a window manager's frames hold the clients).
std::set<Window> TopLevelWindows(Display* d) {
  Window root = DefaultRootWindow(d);
  std::set<Window> all;
  for (Window w : ClientList(d, root)) all.insert(w);
  for (Window w : Children(d, root)) {
    all.insert(w);
    for (Window c : Children(d, w)) all.insert(c);
  }
  return all;
}

std::string Utf8Property(Display* d, Window w, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string out;
  if (XGetWindowProperty(d, w, property, 0, 4096, False, AnyPropertyType, &type, &format, &count, &after, &data) ==
          Success &&
      data && format == 8)
    out.assign(reinterpret_cast<char*>(data), count);
  if (data) XFree(data);
  return out;
}

// WM_NAME is read as its type says (Latin-1, compound text, UTF-8), which does not depend
// on our locale. A program in a C locale hands its text to Xlib unchanged and gets it
// labelled Latin-1, so those raw bytes count too, as UTF-8 or as the code page.
bool LegacyTitleIs(Display* d, Window w, const std::string& ansi, const std::string& utf8) {
  XTextProperty text{};
  if (!XGetWMName(d, w, &text) || !text.value) return false;
  bool same = false;
  if (text.encoding == XA_STRING && text.format == 8) {
    const std::string raw(reinterpret_cast<char*>(text.value), text.nitems);
    same = raw == utf8 || raw == ansi;
  }
  char** list = nullptr;
  int count = 0;
  if (!same && Xutf8TextPropertyToTextList(d, &text, &list, &count) >= Success && list && count > 0)
    same = list[0] == utf8;
  if (list) XFreeStringList(list);
  XFree(text.value);
  return same;
}

// _NET_WM_NAME is UTF-8 and, when a window has it, its title.
bool TitleIs(Display* d, Window w, const std::string& ansi, const std::string& utf8) {
  Atom netName = XInternAtom(d, "_NET_WM_NAME", True);
  if (netName != None) {
    std::string name = Utf8Property(d, w, netName);
    if (!name.empty()) return name == utf8;
  }
  return LegacyTitleIs(d, w, ansi, utf8);
}

void SendDelete(Display* d, Window w) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = w;
  event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &event);
}

// A window manager brings a window forward when asked this way; without one, raising it
// is all there is.
void Activate(Display* d, Window w) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = w;
  event.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 2;  // asked for by the user's own tool
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

bool HasWindowManager(Display* d) {
  Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const bool found = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                        &after, &data) == Success &&
                     data && count == 1;
  if (data) XFree(data);
  return found;
}

}  // namespace

void BringWindowForward(unsigned long window) {
  Connection x;
  if (!x.D || !window) return;
  XRaiseWindow(x.D, window);
  if (HasWindowManager(x.D))
    Activate(x.D, window);
  else
    XSetInputFocus(x.D, window, RevertToParent, CurrentTime);
}

void HideForeignWindow(unsigned long window) {
  Connection x;
  if (!x.D || !window) return;
  XWithdrawWindow(x.D, window, DefaultScreen(x.D));
}

void ShowForeignWindowInFront(unsigned long window) {
  Connection x;
  if (!x.D || !window) return;
  XMapRaised(x.D, window);
  Activate(x.D, window);
}

int AskWindowsToClose(const std::string& title) {
  Connection x;
  if (!x.D) return 0;
  const std::string utf8 = AnsiToUtf8(title);
  int asked = 0;
  for (Window w : TopLevelWindows(x.D)) {
    if (!TitleIs(x.D, w, title, utf8)) continue;
    SendDelete(x.D, w);
    ++asked;
  }
  XFlush(x.D);
  return asked;
}

}  // namespace remont
