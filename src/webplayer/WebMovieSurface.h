#pragma once
// Draws a movie with the Ruffle player in a web view over a page of the program's own.
// The page, the player and the movie are local files; nothing else may load, and the
// page may not navigate away.
#include <QWebEngineView>
#include <optional>

#include "controls/MovieSurface.h"

class QWebEngineProfile;

namespace remont {

class LocalRequests;
class PlayerBridge;

class WebMovieSurface : public QWebEngineView, public MovieSurface {
  Q_OBJECT
 public:
  WebMovieSurface(QWidget* parent, const QString& playerFolder, Events events);
  ~WebMovieSurface() override;

  QWidget* Widget() override { return this; }
  void Open(const QString& file, bool playing) override;
  void SetPlaying(bool playing) override;

  LocalRequests& Requests() { return *Interceptor; }

 private:
  void PageReady();
  void Fail(const QString& why);
  void Run(const QString& script);

  Events Handlers;
  QWebEngineProfile* Profile;
  LocalRequests* Interceptor;
  PlayerBridge* Bridge;
  bool Ready = false;
  bool Failed = false;
  // What to do once the page has loaded: the movie to open and whether it plays.
  std::optional<QString> PendingMovie;
  std::optional<bool> PendingPlaying;
};

}  // namespace remont
