#pragma once
// What the X screen shows of every visible window, compared control by control with what
// the window draws of itself. A control that skipped painting (its part of the screen
// stale or black) differs; one that paints what it should matches.
#include <string>
#include <vector>

class QWidget;

namespace remont::test {

// Lets painting settle, then compares; retries until the screen matches or timeoutMs
// pass. Gives "" when it matches, else one line per differing control: the innermost
// controls that differ, with their share of differing pixels, and controls shown with
// their painting off. REMONT_ONSCREEN_DUMP=FOLDER keeps both pictures of a failing window.
// The masked controls, with what lies inside them, are not compared: a video shown in a
// window of its own, which the window's own picture does not hold. A web view (a movie
// drawn by the web engine) is read from the screen only: it must show something other
// than what the window draws below it.
std::string OnScreenMismatches(int timeoutMs = 3000, const std::vector<const QWidget*>& masked = {});

}  // namespace remont::test
