/*
 * Judges each request of the player's page by its address before the engine sends it, lets a match
 * through untouched, and blocks, records and prints the rest.
 */
#include "webplayer/LocalRequests.h"

#include <QDir>
#include <QUrl>
#include <cstdio>

namespace remont {

LocalRequests::LocalRequests(const QString& playerFolder, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent), PlayerFolder(QDir::cleanPath(playerFolder)) {
  setObjectName("localRequests");
}

bool LocalRequests::Allowed(const QUrl& url) const {
  if (url.scheme() == "qrc") return url.path() == "/qtwebchannel/qwebchannel.js";
  if (url.scheme() == "blob" || url.scheme() == "data") return true;  // made by the page itself
  if (!url.isLocalFile()) return false;
  const QString path = QDir::cleanPath(url.toLocalFile());
  // Movie must already be a cleaned path to match here. The added slash keeps a sibling out: with
  // the folder /a/player, /a/player2/x does not match.
  return path == Movie || path.startsWith(PlayerFolder + '/');
}

void LocalRequests::interceptRequest(QWebEngineUrlRequestInfo& info) {
  if (Allowed(info.requestUrl())) return;
  RefusedUrls << info.requestUrl().toString();
  setProperty("refused", RefusedUrls);
  std::fprintf(stderr, "remont: the movie player may not load %s\n", qPrintable(RefusedUrls.back()));
  info.block(true);
}

}  // namespace remont
