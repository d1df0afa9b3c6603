#pragma once
// Desktop services that do nothing, for screens and pages given none.
#include <string>

#include "support/ShellServices.h"

namespace remont {

// Links to web addresses and files go nowhere; no wallpaper is set.
class NoShell : public ShellServices {
 public:
  void ShellOpen(const std::string&, const std::string&, const std::string&) override {}
  void SetWallpaper(const std::string&, bool) override {}
};

// The shell given, or one that does nothing when none is.
inline ShellServices& ShellOrNone(ShellServices* shell) {
  static NoShell none;
  return shell ? *shell : none;
}

}  // namespace remont
