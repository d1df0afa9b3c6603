#pragma once
// Asking another program's window to close, found by its exact title; hiding another
// program's window and showing it again in front.
#include <string>

namespace remont {

// Every top-level window titled exactly title (code page 1251), of any program, is asked
// to close; nothing waits for it. Returns how many were asked; 0 without a display.
int AskWindowsToClose(const std::string& title);

// window is the other program's top-level window id; nothing happens without a display
// or for a window that is gone.
void HideForeignWindow(unsigned long window);
void ShowForeignWindowInFront(unsigned long window);
// Our own top-level window raised and given the keyboard focus at once: a window
// manager is asked as a pager would; without one the focus is set as of now, since the
// time of the last event this program saw may be older than the last change of focus.
void BringWindowForward(unsigned long window);

}  // namespace remont
