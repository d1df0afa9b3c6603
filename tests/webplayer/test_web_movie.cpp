// The Flash control with the drawing player: the movie's own FSCommand calls reach the
// screen's interpreter in the system's code page, the player follows play, pause, stop
// and loop, and its page loads nothing but the program's own files.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "controls/MovieControl.h"
#include "controls/MoviePlugin.h"
#include "interpreter/PageFixture.h"
#include "movie/SwfWriter.h"
#include "webplayer/LocalRequests.h"

namespace remont {
namespace {

using test::A;
constexpr int kEngineTimeout = 30000;

// Twelve frames at 24 a second: the movie comes round twice a second.
SwfSketch HalfSecond(std::vector<SwfCommand> commands, int version = 6) {
  // A compressed movie needs version 6.
  SwfSketch s{version, 120, 80, 24, 12, 0xFFFFFF, std::move(commands), version >= 6};
  s.MovingBar = true;
  return s;
}

class WebMovieTest : public test::PageFixture {
 protected:
  MovieControl& OpenFlash(const SwfSketch& sketch, const std::string& more = "") {
    const std::string movie = Folder.Write("m.swf", WriteSwf(sketch));
    Screen.reset();
    Screen = OpenScreen(test::ViewingScreen("[fla]\ntype=flash\nwidth=200\nheight=120\nload=" + movie + "\n" + more));
    MovieControl& f = *Screen->Lookups().Get<MovieControl>("fla");
    EXPECT_TRUE(f.Drawn());
    return f;
  }

  // Waits until the interpreter has run text ("test" shows its argument and a "*").
  bool RanWithin(const std::string& text, int ms = kEngineTimeout) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
      QTest::qWait(20);
      for (const std::string& m : Messages())
        if (m == text) return true;
    }
    return false;
  }

  int CountOf(const std::string& text) {
    const std::vector<std::string> shown = Messages();
    return int(std::count(shown.begin(), shown.end(), text));
  }

  static QVariant Js(MovieControl& f, const QString& script) {
    auto* view = f.findChild<QWebEngineView*>();
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant& v) {
      result = v;
      done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    return result;
  }

  static bool PlayerPlaying(MovieControl& f) { return Js(f, "player !== null && player.isPlaying").toBool(); }

  // Movies are read beside the program only.
  test::ProgramFolder Here{Folder};
  std::unique_ptr<ScreenInterpreter> Screen;
};

TEST_F(WebMovieTest, TheMoviesCallsReachTheInterpreterInTheCodePage) {
  struct Case {
    const char* name;
    int version;
  } cases[] = {{"version 5, texts in the code page", 5}, {"version 6, texts in UTF-8", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prompts.Log.clear();
    // Looping: the player and the frame clock need not agree on when the movie ends.
    OpenFlash(HalfSecond({{0, "test", A("кадр*первый")}, {11, "test", "last"}}, c.version), "loop=1\n");
    EXPECT_TRUE(RanWithin(A("кадр*первый")));
    EXPECT_TRUE(RanWithin("last*"));
  }
}

TEST_F(WebMovieTest, ThePlayerFollowsPlayPauseStopAndLoop) {
  MovieControl& f = OpenFlash(HalfSecond({{0, "test", "start"}}), "loop=1\n");
  ASSERT_TRUE(RanWithin("start*"));
  EXPECT_TRUE(PlayerPlaying(f));
  // Looping, the first frame's call comes again.
  EXPECT_TRUE(QTest::qWaitFor([&] { return CountOf("start*") >= 2; }, kEngineTimeout));

  Screen->ExecuteAction(ParsedAction{"flash_pause*fla", 0, 0, 0});
  EXPECT_FALSE(f.Playing());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !PlayerPlaying(f); }, 5000));
  Screen->ExecuteAction(ParsedAction{"flash_pause*fla", 0, 0, 0});
  EXPECT_TRUE(QTest::qWaitFor([&] { return PlayerPlaying(f); }, 5000));

  // Stopped, it stands before its first frame: the frame's call waits for play.
  Screen->ExecuteAction(ParsedAction{"flash_stop*fla", 0, 0, 0});
  EXPECT_EQ(f.CurrentFrame(), 0);
  QTest::qWait(300);
  Prompts.Log.clear();
  QTest::qWait(1200);
  EXPECT_EQ(CountOf("start*"), 0);
  EXPECT_FALSE(PlayerPlaying(f));
  Screen->ExecuteAction(ParsedAction{"flash_play*fla", 0, 0, 0});
  EXPECT_TRUE(RanWithin("start*"));
}

// Without loop the movie plays once: its last frame's call comes, its first frame's does
// not come again.
TEST_F(WebMovieTest, WithoutLoopTheMoviePlaysOnce) {
  MovieControl& f = OpenFlash(HalfSecond({{0, "test", "start"}, {11, "test", "end"}}));
  ASSERT_TRUE(RanWithin("start*"));
  EXPECT_TRUE(RanWithin("end*"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !f.Playing(); }, kEngineTimeout));
  QTest::qWait(1500);
  EXPECT_EQ(CountOf("start*"), 1);
  EXPECT_EQ(CountOf("end*"), 1);
}

// A page in the player's folder that reaches for the network, the loopback and a file
// beside the folder: each request fails, none reaches a server.
TEST(WebMoviePage, NothingLeavesTheLocalPage) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  QTemporaryDir dir;
  const QString folder = dir.filePath("player"), outside = dir.filePath("secret.txt");
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile(outside).open(QIODevice::WriteOnly);
  const QString local = QString("http://127.0.0.1:%1/x").arg(server.serverPort());
  const QString file = QUrl::fromLocalFile(outside).toString();
  QFile page(folder + "/player.html");
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write(QString("<html><body><script>var results = {};"
                     "function get(key, url) { var r = new XMLHttpRequest(); r.open('GET', url);"
                     "r.onload = () => results[key] = 'loaded'; r.onerror = () => results[key] = 'refused';"
                     "r.send(); }"
                     "get('remote', 'http://remont.invalid/x'); get('local', '%1'); get('file', '%2');"
                     "fetch('%1/f').then(() => results.fetch = 'loaded', () => results.fetch = 'refused');"
                     "</script><img src=\"%1/i.png\"></body></html>")
                 .arg(local, file)
                 .toUtf8());
  page.close();

  QWidget window;
  window.resize(200, 120);
  window.show();
  auto entry = reinterpret_cast<NewMovieSurfaceFunction>(
      QLibrary(QDir(REMONT_PROGRAM_DIR).filePath("libremont_webplayer.so")).resolve(kNewMovieSurfaceSymbol));
  ASSERT_NE(entry, nullptr);
  std::unique_ptr<MovieSurface> surface(entry(&window, folder, {}));
  auto* view = static_cast<QWebEngineView*>(surface->Widget());
  QString results;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        bool done = false;
        view->page()->runJavaScript("JSON.stringify(typeof results === 'undefined' ? {} : results)",
                                    [&](const QVariant& v) {
                                      results = v.toString();
                                      done = true;
                                    });
        if (!QTest::qWaitFor([&] { return done; }, 2000)) return false;
        return results.count("refused") + results.count("loaded") == 4;
      },
      kEngineTimeout))
      << results.toStdString();
  EXPECT_EQ(results.count("refused"), 4) << results.toStdString();
  EXPECT_FALSE(server.hasPendingConnections());
  // The file beside the folder got as far as the program's own check.
  QObject* interceptor = surface->Widget()->findChild<QObject*>("localRequests");
  ASSERT_NE(interceptor, nullptr);
  EXPECT_TRUE(interceptor->property("refused").toStringList().contains(file));
}

TEST(WebMoviePage, OnlyThePlayersFolderTheMovieAndTheChannelScriptAreAllowed) {
  LocalRequests requests("/opt/remont/ruffle", nullptr);
  requests.SetMovie("/opt/remont/media/demo.swf");
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"file:///opt/remont/ruffle/ruffle.js", true},
      {"file:///opt/remont/media/demo.swf", true},
      {"qrc:///qtwebchannel/qwebchannel.js", true},
      {"file:///opt/remont/ruffle/../interface.dat", false},
      {"file:///opt/remont/ruffle-other/x.js", false},
      {"file:///opt/remont/media/other.swf", false},
      {"file:///etc/passwd", false},
      {"qrc:///other.js", false},
      {"http://127.0.0.1/x", false},
      {"https://example.org/ruffle.js", false},
      {"ws://localhost:1/", false},
  };
  for (const Case& c : cases) EXPECT_EQ(requests.Allowed(QUrl(c.url)), c.allowed) << c.url;
}

}  // namespace
}  // namespace remont
