#pragma once
// Where the reader left a page view, kept for the next run under the window's "reg_dat"
// key (so by manual): its history with the place on each page and the page shown, and
// of the contents tree it follows the open nodes, the selected node and the recent list,
// with the width the tree's splitter gave it.
namespace remont {

class PageView;
class ScreenSettings;

void SaveReadingPlace(ScreenSettings& settings, const PageView& view);
// False when no page of the last run is shown: none was kept, or it is gone from the
// manual. What is still there comes back either way.
bool RestoreReadingPlace(ScreenSettings& settings, PageView& view);

}  // namespace remont
