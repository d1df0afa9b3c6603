#pragma once
// The fixed texts of the image control and the enlarged-picture window, code page 1251.
#include <string>
#include <vector>

namespace remont::pictures {

std::string ViewPicCaption();  // the window's own caption
std::string PrintHint();
std::string FullScreenHint();  // windowed: what the button does
std::string WindowedHint();    // full screen: what the button does
std::string CloseHint();
std::string PrintUnavailable();  // no print service in this program
std::string SaveFilter();        // the save dialog's filter
std::string SaveExtension();     // added to a chosen name that has none
std::string WallpaperFileName();
std::string CaptionExtension();  // a picture's caption resource
std::string SaveFailed(const std::string& fileName);
// The pictures of one page that were not found, as one message: the usual one for a single
// name, else the count and the first names.
std::string PicturesNotFound(const std::vector<std::string>& names);

}  // namespace remont::pictures
