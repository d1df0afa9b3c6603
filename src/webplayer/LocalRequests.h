#pragma once
// Lets the player's page load only the player's own files, the movie and Qt's channel
// script; every other request, to the network or elsewhere on disk, is refused.
#include <QStringList>
#include <QWebEngineUrlRequestInterceptor>

namespace remont {

class LocalRequests : public QWebEngineUrlRequestInterceptor {
  Q_OBJECT
 public:
  LocalRequests(const QString& playerFolder, QObject* parent);
  void SetMovie(const QString& file) { Movie = file; }
  bool Allowed(const QUrl& url) const;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override;
  // What was refused; also the property "refused", for those who know the object only
  // by its name "localRequests".
  const QStringList& Refused() const { return RefusedUrls; }

 private:
  QString PlayerFolder;
  QString Movie;
  QStringList RefusedUrls;
};

}  // namespace remont
