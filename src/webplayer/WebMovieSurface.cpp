/*
 * Hosts the movie player's page in a web view and drives it by short scripts. Open and SetPlaying
 * store what is wanted, and PageReady, first run when the page calls ready over the channel, turns
 * it into one script call. Commands and the start of play come back over the bridge to the
 * handlers, and failures of the page, its loading or its process meet in Fail.
 */
#include "webplayer/WebMovieSurface.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonValue>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <cstdio>

#include "webplayer/LocalRequests.h"
#include "webplayer/PlayerBridge.h"

namespace remont {
namespace {

constexpr const char* kPageName = "player.html";

// The player's page: it may not leave itself, and its console stays quiet but for errors.
class PlayerPage : public QWebEnginePage {
 public:
  PlayerPage(QWebEngineProfile* profile, QObject* parent, QUrl home)
      : QWebEnginePage(profile, parent), Home(std::move(home)) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    return !isMainFrame || url == Home;
  }
  QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int,
                                const QString&) override {
    if (level == ErrorMessageLevel) std::fprintf(stderr, "remont: movie player: %s\n", qPrintable(message));
  }

 private:
  QUrl Home;
};

// Makes a JavaScript string literal, quotes included, by way of JSON: the text a"b becomes the
// array ["a\"b"], and cutting the first and last character leaves the literal. Quotes and
// backslashes in a file name thus do not end the string early.
QString JsString(const QString& text) {
  return QString::fromUtf8(QJsonDocument::fromVariant(QVariantList{text}).toJson(QJsonDocument::Compact))
      .mid(1)
      .chopped(1);
}

void ConfigureSettings(QWebEngineSettings* s) {
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  s->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
  s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
  s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  // A page that loads takes no focus from the window's controls.
  s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
}

}  // namespace

WebMovieSurface::WebMovieSurface(QWidget* parent, const QString& playerFolder, Events events)
    : QWebEngineView(parent),
      Handlers(std::move(events)),
      // Off the record: the page keeps no cache, cookies or storage on disk.
      Profile(new QWebEngineProfile(this)),
      Interceptor(new LocalRequests(playerFolder, this)),
      Bridge(new PlayerBridge(this)) {
  // The interceptor, the channel and the callbacks are in place before the load at the end, so the
  // first request is already filtered and a ready call finds OnReady set.
  Profile->setUrlRequestInterceptor(Interceptor);
  Profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
  const QUrl home = QUrl::fromLocalFile(QDir(playerFolder).filePath(kPageName));
  auto* page = new PlayerPage(Profile, this, home);
  ConfigureSettings(page->settings());
  page->setBackgroundColor(Qt::transparent);
  auto* channel = new QWebChannel(page);
  channel->registerObject("bridge", Bridge);
  page->setWebChannel(channel);
  setPage(page);
  setContextMenuPolicy(Qt::NoContextMenu);
  // The movie is watched, not worked: the window's keys (Esc above all) and its focus stay
  // with the window's controls, and the engine's own view never takes them.
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  Bridge->OnReady = [this] { PageReady(); };
  Bridge->OnCommand = [this](const QString& command, const QString& args) {
    if (Handlers.Command) Handlers.Command(command, args);
  };
  Bridge->OnStarted = [this] {
    if (Handlers.Started) Handlers.Started();
  };
  Bridge->OnFailed = [this](const QString& why) { Fail(why); };
  connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
    if (!ok) Fail("the player's page did not load");
    for (QWidget* inner : findChildren<QWidget*>()) {
      inner->setFocusPolicy(Qt::NoFocus);
      inner->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
  });
  connect(page, &QWebEnginePage::renderProcessTerminated, this,
          [this](QWebEnginePage::RenderProcessTerminationStatus, int) { Fail("the player's process ended"); });
  load(home);
}

WebMovieSurface::~WebMovieSurface() {
  // The page goes before its profile, as the engine requires.
  delete page();
}

// The filter learns the new movie before a script can make the page ask for it. Until the page is
// ready, a second Open replaces the first.
void WebMovieSurface::Open(const QString& file, bool playing) {
  Interceptor->SetMovie(QDir::cleanPath(file));
  PendingMovie = file;
  PendingPlaying = playing;
  if (Ready) PageReady();
}

void WebMovieSurface::SetPlaying(bool playing) {
  PendingPlaying = playing;
  if (Ready) PageReady();
}

// Runs on the page's ready call and again on each later Open or SetPlaying. Open sets both values,
// so a pending movie has a play state to read: Open(f, true) then SetPlaying(false) before ready
// gives one openMovie with false. Both are then cleared, so a repeated ready call runs nothing.
void WebMovieSurface::PageReady() {
  Ready = true;
  if (PendingMovie) {
    // Both arguments go in with one arg call, so a %2 inside the file's URL is not taken for a
    // place to fill.
    Run(QString("openMovie(%1, %2)")
            .arg(JsString(QUrl::fromLocalFile(*PendingMovie).toString()), *PendingPlaying ? "true" : "false"));
  } else if (PendingPlaying) {
    Run(QString("setPlaying(%1)").arg(*PendingPlaying ? "true" : "false"));
  }
  PendingMovie.reset();
  PendingPlaying.reset();
}

void WebMovieSurface::Run(const QString& script) { page()->runJavaScript(script); }

// Several routes can report trouble; the first report is passed on and Failed then stays set for
// the life of the surface.
void WebMovieSurface::Fail(const QString& why) {
  if (Failed) return;
  Failed = true;
  std::fprintf(stderr, "remont: the movie is not drawn: %s\n", qPrintable(why));
  if (Handlers.Failed) Handlers.Failed(why);
}

}  // namespace remont

// C linkage keeps the exported name plain, so it can be looked up at run time. A parent owns the
// new surface; with a null one the caller must delete it.
extern "C" Q_DECL_EXPORT remont::MovieSurface* remont_new_movie_surface(QWidget* parent, const QString& playerFolder,
                                                                        remont::MovieSurface::Events events) {
  return new remont::WebMovieSurface(parent, playerFolder, std::move(events));
}
