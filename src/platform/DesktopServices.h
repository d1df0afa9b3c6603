#pragma once
// The desktop's shell: addresses and documents open with the desktop's handler for them,
// programs are started.
#include <string>

#include "support/Services.h"

namespace remont {

enum class ShellTarget {
  Address,   // "scheme:..." such as a web address or mail link
  Program,   // an executable file: a binary or a script with "#!"
  Document,  // any other existing file or folder
  Missing,
};

// What a logical path or address names; logical paths are matched as the disk look-ups
// match them, ignoring case where the exact name does not exist.
ShellTarget ClassifyShellTarget(const std::string& fileName);

class DesktopServices : public ShellServices {
 public:
  // Every verb opens. A program gets the parameters (split as a command line does) and
  // its own folder as working folder; a document or address gets none. Failures are
  // not examined.
  void ShellOpen(const std::string& fileName, const std::string& parameters, const std::string& verb) override;
  // Not done here yet: the wallpaper arrives with the picture window.
  void SetWallpaper(const std::string& bitmapFile, bool tile) override;
};

}  // namespace remont
