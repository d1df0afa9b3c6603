#pragma once
// A window shown modally: its own event loop runs until the window is closed.
#include <optional>

class QWidget;

namespace remont {

// Shows window modally and waits until it closes. Gives the modal result set meanwhile
// (0 when none was), or none when the loop was ended from outside, as when the program
// ends, with the window still open.
std::optional<int> ShowModal(QWidget& window);
// Remembered for the modal run of window; a window that runs no modal loop keeps it
// unread.
void SetModalResult(QWidget& window, int result);

}  // namespace remont
