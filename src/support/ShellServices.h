#pragma once
// Desktop services that the platform layer provides.
#include <string>

namespace remont {

class ShellServices {
 public:
  virtual ~ShellServices() = default;
  // Hands a file or address to the desktop with a verb ("open"); the outcome is not examined.
  virtual void ShellOpen(const std::string& fileName, const std::string& parameters, const std::string& verb) = 0;
  // Makes a bitmap file the desktop wallpaper and stores the values in the settings.
  virtual void SetWallpaper(const std::string& bitmapFile, bool tile) = 0;
};

}  // namespace remont
