#pragma once
// Asking another program's window to close, found by its exact title.
#include <string>

namespace remont {

// Every top-level window titled exactly title (code page 1251), of any program, is asked
// to close; nothing waits for it. Returns how many were asked; 0 without a display.
int AskWindowsToClose(const std::string& title);

}  // namespace remont
