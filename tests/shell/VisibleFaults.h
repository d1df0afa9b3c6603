#pragma once
// What a person sees at once and the screen comparison cannot: a text that does not fit
// its control, a window reaching past the work area, a selection or focus nobody can
// make out. Each gives "" when all is well, else one line per fault, over every visible
// window of the program.
#include <string>

namespace remont::test {

// Captions and texts of buttons, labels, radios, check boxes, combo boxes and headers
// wider or taller than the room their control gives them at its font. A text elided on
// purpose, ending in "…" with the whole text in its tooltip, fits.
std::string UnfitTexts();

// Windows whose frame is not inside the work area of the screen they are on.
std::string WindowsOffWorkArea();

// Selected and current items of the item views whose text, read from the screen's
// pixels, has a contrast under 4.5:1 against the item's background.
std::string UnreadableSelections();

// The active window's focused control when the screen shows the same with the focus
// elsewhere; a window with controls to focus and none focused.
std::string UnmarkedFocus();

}  // namespace remont::test
