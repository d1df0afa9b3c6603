#pragma once
// A player that draws a movie, for the Flash control. It lives in a module of its own,
// loaded the first time a movie is shown, so that a manual without movies never starts
// its engine.
#include <QString>
#include <functional>

class QWidget;

namespace remont {

class MovieSurface {
 public:
  struct Events {
    // fscommand(command, args) as the player hands it over.
    std::function<void(const QString& command, const QString& args)> Command;
    // The movie has begun to play: it was opened or set playing, and the player has it.
    std::function<void()> Started;
    // The player cannot draw this movie or cannot run at all.
    std::function<void(const QString& why)> Failed;
  };

  virtual ~MovieSurface() = default;
  virtual QWidget* Widget() = 0;
  // The movie from its first frame; playing or standing on that frame.
  virtual void Open(const QString& file, bool playing) = 0;
  virtual void SetPlaying(bool playing) = 0;
};

// The module's one entry point. playerFolder holds the player's own files.
using NewMovieSurfaceFunction = MovieSurface* (*)(QWidget* parent, const QString& playerFolder,
                                                  MovieSurface::Events events);
inline constexpr const char* kNewMovieSurfaceSymbol = "remont_new_movie_surface";

}  // namespace remont
