#pragma once
// Finds and loads the module that draws movies: beside the program, with the player's
// files in its "ruffle" folder. A program built without it, or a module that does not
// load, leaves the Flash control to its frame counter.
#include <QString>
#include <memory>

#include "controls/MovieSurface.h"

namespace remont {

class MoviePlugin {
 public:
  // nullptr when there is no drawing player.
  static std::unique_ptr<MovieSurface> NewSurface(QWidget* parent, MovieSurface::Events events);
  // The folder of the module and the player's files; the program's own by default.
  static void SetFolder(const QString& folder);
  static QString Folder();
};

}  // namespace remont
