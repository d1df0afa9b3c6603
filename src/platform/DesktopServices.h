#pragma once
// The desktop's shell: addresses and documents open with the desktop's handler for them,
// programs are started.
#include <QString>
#include <functional>
#include <string>

#include "support/ShellServices.h"

namespace remont {

class SettingsStore;

enum class ShellTarget {
  Address,   // "scheme:..." such as a web address or mail link
  Program,   // an executable file: a binary or a script with "#!"
  Document,  // any other existing file or folder
  Missing,
};

// What a logical path or address names; logical paths are matched as the disk look-ups
// match them, ignoring case where the exact name does not exist.
ShellTarget ClassifyShellTarget(const std::string& fileName);

// The desktop's wallpaper, from a native file name: the desktop portal over D-Bus, or
// GNOME's settings where no portal answers. Failures are not examined.
void SetDesktopWallpaper(const QString& nativeFile, bool tile);

class DesktopServices : public ShellServices {
 public:
  // The wallpaper's values go to settings when given.
  explicit DesktopServices(SettingsStore* settings = nullptr) : Settings(settings) {}

  // Every verb opens. A program gets the parameters (split as a command line does) and
  // its own folder as working folder; a document or address gets none. Failures are
  // not examined.
  void ShellOpen(const std::string& fileName, const std::string& parameters, const std::string& verb) override;
  // "Wallpaper" and "TileWallpaper" under "Control Panel\Desktop", then the desktop.
  void SetWallpaper(const std::string& bitmapFile, bool tile) override;

  // What sets the desktop; tests put a recorder here.
  std::function<void(const QString& nativeFile, bool tile)> ApplyWallpaper = SetDesktopWallpaper;

 private:
  SettingsStore* Settings;
};

}  // namespace remont
