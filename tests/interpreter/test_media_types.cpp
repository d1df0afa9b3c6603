// The players of moving content built from structure files: Flash movies with their
// frame clock, position bar and commands; media clips played by the real media service;
// animated GIFs from the archive.
#include <QAudioOutput>
#include <QSignalSpy>
#include <QTest>
#include <QVideoWidget>
#include <algorithm>

#include "archive/ArchiveMessages.h"
#include "controls/AnimatedPicture.h"
#include "controls/MediaControl.h"
#include "controls/MovieControl.h"
#include "controls/PlayerTexts.h"
#include "controls/TrackBar.h"
#include "interpreter/PageFixture.h"
#include "movie/SwfWriter.h"
#include "views/SystemMedia.h"

namespace remont {
namespace {

using test::Ansi;
using Strings = std::vector<std::string>;

// Six frames; frame 0 and frame 2 make calls. At the slowest rate a header can give the
// clock never ticks by itself within a test: the tests step it.
SwfSketch SixFrames(double rate = 1.0 / 256) {
  return SwfSketch{6, 320, 240, rate, 6, 0xFFFFFF, {{0, "test", "first"}, {2, "test", "third"}}, false};
}

class MovieControlTest : public test::PageFixture {
 protected:
  test::ProgramFolder Here{Folder};
  std::string Movie(const SwfSketch& sketch, const std::string& name = "m.swf") {
    return Folder.Write(name, WriteSwf(sketch));
  }

  // A screen with a flash player (and a track bar when bar is set) that loads movie.
  MovieControl& OpenFlash(const std::string& movie, bool bar, const std::string& more = "") {
    const std::string flash = "[trk]\ntype=track_bar\n[fla]\ntype=flash\nwidth=200\nheight=100\n" +
                              std::string(bar ? "track_bar=trk\n" : "") + "load=" + movie + "\n" + more;
    Screen.reset();
    Screen = OpenScreen(test::ViewingScreen(flash));
    return *Screen->Lookups().Get<MovieControl>("fla");
  }

  TrackBar& Bar() { return *Screen->Lookups().Get<TrackBar>("trk"); }

  // The commands that ran so far ("test" shows its argument and a "*") and are then forgotten.
  Strings Ran() {
    QCoreApplication::processEvents();
    Strings ran = Messages();
    Prompts.Log.clear();
    return ran;
  }

  static void PlayToEnd(MovieControl& f) {
    for (int i = 0; i < 20 && f.Playing(); ++i) f.NextFrame();
  }

  std::unique_ptr<ScreenInterpreter> Screen;
};

TEST_F(MovieControlTest, FramesRunTheirCallsAsTheClockReachesThem) {
  MovieControl& f = OpenFlash(Movie(SixFrames()), false);
  EXPECT_EQ(f.TotalFrames(), 6);
  EXPECT_TRUE(f.Playing());  // the setter plays what it loads
  EXPECT_FALSE(f.Menu());
  // Not inside the building of the screen: once control is back in the event loop.
  EXPECT_EQ(Ran(), Strings{"first*"});
  f.NextFrame();
  EXPECT_EQ(Ran(), Strings{});
  f.NextFrame();
  EXPECT_EQ(f.CurrentFrame(), 2);
  EXPECT_EQ(Ran(), Strings{"third*"});
  PlayToEnd(f);
  EXPECT_FALSE(f.Playing());
  EXPECT_EQ(f.CurrentFrame(), 6);
  EXPECT_EQ(Ran(), Strings{});
}

// Each frame runs the calls of that frame only, however many the movie holds, and no more
// of them than kMaxFrameCalls: a frame of a million calls would hold the screen for good.
TEST_F(MovieControlTest, AFrameRunsAtMostItsShareOfCallsAndSaysSoOnce) {
  SwfSketch sketch = SixFrames();
  sketch.Commands = {{0, "test", "a"}};
  for (std::size_t i = 0; i < kMaxFrameCalls + 3; ++i) sketch.Commands.push_back({1, "test", "b"});
  sketch.Commands.push_back({2, "test", "c"});
  MovieControl& f = OpenFlash(Movie(sketch), false, "loop=1\n");
  EXPECT_EQ(Ran(), Strings{"a*"});
  f.NextFrame();
  const Strings many = Ran();
  ASSERT_EQ(many.size(), kMaxFrameCalls + 1);
  EXPECT_NE(many.front().find(std::to_string(kMaxFrameCalls + 3)), std::string::npos);
  EXPECT_EQ(std::count(many.begin(), many.end(), "b*"), static_cast<std::ptrdiff_t>(kMaxFrameCalls));
  f.NextFrame();
  EXPECT_EQ(Ran(), Strings{"c*"});
  // Round again to the first two frames: the calls run as before, without telling again.
  for (int i = 0; i < 5; ++i) f.NextFrame();
  const Strings again = Ran();
  ASSERT_EQ(again.size(), kMaxFrameCalls + 1);
  EXPECT_EQ(again.front(), "a*");
  EXPECT_EQ(std::count(again.begin(), again.end(), "b*"), static_cast<std::ptrdiff_t>(kMaxFrameCalls));
}

TEST_F(MovieControlTest, TheClockKeepsTheMovieRate) {
  MovieControl& f = OpenFlash(Movie(SixFrames(50)), false);
  QTRY_VERIFY_WITH_TIMEOUT(!f.Playing(), 2000);
  EXPECT_EQ(f.CurrentFrame(), 6);
  EXPECT_EQ(Ran(), (Strings{"first*", "third*"}));
}

TEST_F(MovieControlTest, ALoopingMovieStartsOverWithItsFirstFrameCalls) {
  MovieControl& f = OpenFlash(Movie(SixFrames()), false, "loop=1\n");
  Ran();
  for (int i = 0; i < 6; ++i) f.NextFrame();
  EXPECT_TRUE(f.Playing());
  EXPECT_EQ(f.CurrentFrame(), 0);
  EXPECT_EQ(Ran(), (Strings{"third*", "first*"}));
}

// Without a position bar the timer never runs, so the end is never reported.
TEST_F(MovieControlTest, OnlyAMovieWithATrackBarReportsItsEnd) {
  for (bool bar : {false, true}) {
    SCOPED_TRACE(bar);
    Handed.clear();
    MovieControl& f = OpenFlash(Movie(SixFrames()), bar);
    EXPECT_EQ(f.Timer.isActive(), bar);
    f.Tick();
    EXPECT_EQ(HandedActions(), Strings{});
    PlayToEnd(f);
    EXPECT_EQ(f.Timer.isActive(), bar);
    f.Tick();
    f.Tick();
    EXPECT_EQ(HandedActions(), bar ? (Strings{"end_run_flash", "end_run_flash"}) : Strings{});
    if (bar) {
      EXPECT_EQ(Bar().value(), Bar().maximum());
    }
  }
}

TEST_F(MovieControlTest, TheBarShowsTheFrameAndSetsItOnRelease) {
  MovieControl& f = OpenFlash(Movie(SixFrames()), true);
  EXPECT_EQ(Bar().maximum(), 6);
  f.NextFrame();
  f.Tick();
  EXPECT_EQ(Bar().value(), 1);
  struct Case {
    const char* name;
    bool playing;
  } cases[] = {{"a paused movie stays paused", false}, {"a playing movie plays on", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.playing ? "flash_play*fla" : "flash_pause*fla");
    EXPECT_EQ(f.Playing(), c.playing);
    emit Bar().MouseDown();
    EXPECT_FALSE(f.Playing());
    EXPECT_FALSE(f.Timer.isActive());
    Bar().setValue(4);
    emit Bar().MouseUp();
    EXPECT_EQ(f.FrameNum(), 4);
    EXPECT_EQ(f.Playing(), c.playing);
    EXPECT_TRUE(f.Timer.isActive());
  }
}

TEST_F(MovieControlTest, StopThenPlayStartsFromTheFirstFrame) {
  MovieControl& f = OpenFlash(Movie(SixFrames()), false);
  f.NextFrame();
  f.NextFrame();
  f.NextFrame();
  Ran();
  Run("flash_stop*fla");
  EXPECT_FALSE(f.Playing());
  EXPECT_EQ(f.FrameNum(), 0);
  Run("flash_play*fla");
  EXPECT_TRUE(f.Playing());
  EXPECT_EQ(f.CurrentFrame(), 0);
  EXPECT_EQ(Ran(), Strings{"first*"});
  Run("flash_pause*fla");
  EXPECT_FALSE(f.Playing());
  Run("flash_pause*fla");
  EXPECT_TRUE(f.Playing());
  EXPECT_EQ(f.CurrentFrame(), 0);
}

// The movie drives the screen: its call is run like any action string.
TEST_F(MovieControlTest, AMovieCallLoadsAPage) {
  SwfSketch sketch = SixFrames();
  sketch.Commands = {{1, "html_load", "html_see*p2.htm"}};
  MovieControl& f = OpenFlash(Movie(sketch), false);
  f.NextFrame();
  EXPECT_EQ(Shown(), "p2.htm");
}

TEST_F(MovieControlTest, AMissingOrBrokenFileKeepsTheMovieShown) {
  const std::string good = Movie(SixFrames());
  const std::string broken = Folder.Write("broken.swf", "GIF89a not a movie");
  MovieControl& f = OpenFlash(good, false);
  Ran();
  Run("flash_load*fla*" + Folder.Logical() + "gone.swf");
  Run("flash_load*fla*" + broken);
  // A file outside the program folder is not there: never read as a movie.
  const std::string outside = "..\\..\\..\\..\\..\\..\\..\\..\\..\\etc\\passwd";
  Run("flash_load*fla*" + outside);
  Run("flash_load*fla*Z:/etc/passwd");
  EXPECT_EQ(f.Movie(), good);
  const Strings shown = Messages();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0], Ansi("Не найден файл ") + Folder.Logical() + "gone.swf");
  EXPECT_EQ(shown[2], Ansi("Не найден файл ") + outside);
  EXPECT_EQ(shown[3], Ansi("Не найден файл ") + "Z:/etc/passwd");
  EXPECT_EQ(shown[1].rfind(Ansi("Файл не открыт как ролик Flash: "), 0), 0u) << shown[1];
  EXPECT_NE(shown[1].find(Ansi("нет подписи FWS или CWS")), std::string::npos);
  // Played also after the failed load: the movie goes on.
  EXPECT_TRUE(f.Playing());
}

// 8-bit mono PCM at 8000 samples per second: a square wave of seconds' length.
std::string Wave(double seconds) {
  const uint32_t samples = uint32_t(8000 * seconds);
  auto le = [](uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char((v >> (8 * i)) & 0xFF);
    return s;
  };
  std::string w = "RIFF" + le(36 + samples, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
                  le(8000, 4) + le(1, 2) + le(8, 2) + "data" + le(samples, 4);
  for (uint32_t i = 0; i < samples; ++i) w += char((i / 20) % 2 ? 0xA0 : 0x60);
  return w;
}

class MediaTest : public test::ActionFixture {
 protected:
  test::ProgramFolder Here{Folder};
  MediaTest() { Context.Media = &Service; }

  MediaControl& OpenMedia(const std::string& more = "") {
    Screen = Open({{"s.txt",
                    "[f]\ntype=form\n[trk]\ntype=track_bar\n[pnl]\ntype=panel\nwidth=160\nheight=120\n"
                    "[med]\ntype=media\nmaster=pnl\ntrack_bar=trk\n" +
                        more}});
    return *Screen->Lookups().Get<MediaControl>("med");
  }
  TrackBar& Bar() { return *Screen->Lookups().Get<TrackBar>("trk"); }
  void Run(const std::string& action) { Screen->ExecuteActionText(action); }

  // Plays the clip until it is under way; false, with the reason, when this machine has
  // no working media service.
  ::testing::AssertionResult Playing(MediaControl& m) {
    QMediaPlayer& p = *m.Player();
    for (int i = 0; i < 100 && p.position() == 0 && p.error() == QMediaPlayer::NoError; ++i) QTest::qWait(20);
    if (p.error() != QMediaPlayer::NoError || p.position() == 0)
      return ::testing::AssertionFailure() << "no media playback here: " << p.errorString().toStdString();
    return ::testing::AssertionSuccess();
  }

  SystemMedia Service;
  std::unique_ptr<ScreenInterpreter> Screen;
};

#define PLAYING_OR_SKIP(m)                     \
  if (auto playing = Playing(m); !playing) {   \
    GTEST_SKIP() << playing.failure_message(); \
  }

TEST_F(MediaTest, AClipPlaysToItsEndWithTheBarFollowing) {
  MediaControl& m = OpenMedia();
  QMediaPlayer& p = *m.Player();
  // Not placed: the player is the window's; its pictures go to the panel.
  EXPECT_EQ(m.parentWidget(), Screen->Window());
  EXPECT_FALSE(m.isVisible());
  ASSERT_NE(m.Display(), nullptr);
  EXPECT_EQ(m.Display()->parentWidget(), Screen->Lookups().GetControl("pnl"));
  EXPECT_EQ(m.Display()->size(), QSize(160, 120));

  QSignalSpy positions(&p, &QMediaPlayer::positionChanged);
  Run("media_load*med*" + Folder.Write("clip.wav", Wave(1.0)));
  PLAYING_OR_SKIP(m);
  EXPECT_TRUE(m.Timer.isActive());
  EXPECT_EQ(m.Timer.interval(), 2500);
  QTRY_COMPARE_WITH_TIMEOUT(p.mediaStatus(), QMediaPlayer::EndOfMedia, 5000);
  EXPECT_NEAR(double(p.duration()), 1000, 50);
  EXPECT_EQ(Bar().maximum(), int(p.duration()));
  ASSERT_GE(positions.size(), 3);
  for (qsizetype i = 1; i < positions.size(); ++i)
    EXPECT_GE(positions[i][0].toLongLong(), positions[i - 1][0].toLongLong());
  EXPECT_GT(positions.last()[0].toLongLong(), 900);
  m.Tick();
  EXPECT_EQ(Bar().value(), int(p.position()));
  EXPECT_FALSE(m.Display()->isVisible());  // a sound clip covers nothing
}

// Without a sound output the clip plays on in silence: the first clip with sound says so
// in passing, once a run; with an output nothing is said.
TEST_F(MediaTest, SoundWithoutAnOutputIsNotedOnceARun) {
  for (const bool output : {false, true}) {
    SCOPED_TRACE(output ? "an output" : "no output");
    SystemMedia media(&Prompts);
    media.HasSoundOutput = [output] { return output; };
    Context.Media = &media;
    Prompts.Log.clear();
    MediaControl& m = OpenMedia();
    for (const char* clip : {"one.wav", "two.wav"}) {
      Run(std::string("media_load*med*") + Folder.Write(clip, Wave(0.3)));
      PLAYING_OR_SKIP(m);
      QTRY_COMPARE_WITH_TIMEOUT(m.Player()->mediaStatus(), QMediaPlayer::EndOfMedia, 5000);
    }
    Screen.reset();
    const std::vector<std::string> expected =
        output ? std::vector<std::string>{}
               : std::vector<std::string>{"Звук не слышен: в системе нет звукового вывода"};
    EXPECT_EQ(Notes(), expected);
  }
}

// Pausing stops the position timer; resuming does not start it again.
TEST_F(MediaTest, PauseTwiceResumesWhileTheBarStays) {
  MediaControl& m = OpenMedia();
  QMediaPlayer& p = *m.Player();
  Run("media_load*med*" + Folder.Write("clip.wav", Wave(3.0)));
  PLAYING_OR_SKIP(m);
  Run("media_pause*med");
  EXPECT_EQ(p.playbackState(), QMediaPlayer::PausedState);
  EXPECT_FALSE(m.Timer.isActive());
  Run("media_pause*med");
  EXPECT_EQ(p.playbackState(), QMediaPlayer::PlayingState);
  EXPECT_FALSE(m.Timer.isActive());
  Run("media_play*med");
  EXPECT_TRUE(m.Timer.isActive());

  emit Bar().MouseDown();
  EXPECT_EQ(p.playbackState(), QMediaPlayer::PausedState);
  EXPECT_FALSE(m.Timer.isActive());
  Bar().setValue(2000);
  emit Bar().MouseUp();
  EXPECT_EQ(p.playbackState(), QMediaPlayer::PlayingState);
  EXPECT_TRUE(m.Timer.isActive());
  QTRY_VERIFY(p.position() >= 2000);

  Run("media_stop*med");
  EXPECT_EQ(p.playbackState(), QMediaPlayer::StoppedState);
  EXPECT_EQ(p.position(), 0);
  EXPECT_FALSE(m.Timer.isActive());
}

TEST_F(MediaTest, AFileThatCannotBeOpenedIsReportedOnceAndNothingPlays) {
  MediaControl& m = OpenMedia();
  const std::string bad = Folder.Write("bad.wav", "RIFF, but no clip at all");
  Run("media_load*med*" + bad);
  QTRY_VERIFY_WITH_TIMEOUT(!Messages().empty(), 5000);
  QTest::qWait(200);
  const Strings shown = Messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind(players::MediaNotOpened(bad, ""), 0), 0u) << shown[0];
  EXPECT_GT(shown[0].size(), players::MediaNotOpened(bad, "").size());  // the service's own words
  EXPECT_EQ(m.Player()->playbackState(), QMediaPlayer::StoppedState);
  EXPECT_FALSE(m.Timer.isActive());
}

// Names are taken from the program folder, and a name of a file outside it, by its drive
// or by climbing, is not found.
TEST_F(MediaTest, LoadKeyNamesAreTakenFromTheProgramFolder) {
  MediaControl& m = OpenMedia("load=clips/a.wav\n");
  EXPECT_EQ(m.FileName(), AppDir() + "clips\\a.wav");
  const std::string movie = Folder.Write("m.swf", WriteSwf(SixFrames()));
  auto s = Open({{"f.txt", "[f]\ntype=form\n[fla]\ntype=flash\nload=" + movie + "\n"}});
  EXPECT_EQ(s->Lookups().Get<MovieControl>("fla")->Movie(), movie);
  for (const std::string name : {"Z:\\etc\\passwd", "..\\..\\..\\..\\..\\..\\..\\..\\etc/passwd"}) {
    SCOPED_TRACE(name);
    Prompts.Log.clear();
    Run("media_load*med*" + name);
    EXPECT_EQ(Messages(), Strings{NotFoundText(name)});
    EXPECT_EQ(m.FileName(), "");
  }
}

// Three 1 x 1 frames, white, black, white, 20 ms each, looping.
std::string ThreeFrameGif() {
  std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00", 19);
  gif += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
  for (const char* pixel : {"\x44", "\x4C", "\x44"}) {
    gif += std::string("\x21\xF9\x04\x00\x02\x00\x00\x00", 8);  // 20 ms
    gif += std::string("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02", 12) + pixel + std::string("\x01\x00", 2);
  }
  return gif + "\x3B";
}

class AnimatedPictureTest : public test::ActionFixture {};

TEST_F(AnimatedPictureTest, AnimatesFrameByFrameAndTheSameNameDoesNothing) {
  std::vector<ArchiveItem> items{{"s.txt", "[f]\ntype=form\n[gif]\ntype=gif\nload=a.gif\n", 0},
                                 {"a.gif", ThreeFrameGif(), 0},
                                 {"b.gif", ThreeFrameGif(), 0}};
  ASSERT_TRUE(Pack.OpenArchive(Folder.Write("interface.dat", BuildArchive(items))));
  auto s = Screen("s.txt");
  s->LoadStructure();
  auto* gif = qobject_cast<AnimatedPicture*>(s->Lookups().GetControl("gif"));
  ASSERT_NE(gif, nullptr);
  QMovie* movie = gif->Movie();
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->frameCount(), 3);
  EXPECT_EQ(movie->state(), QMovie::Running);
  std::vector<std::pair<int, QRgb>> seen;
  QObject::connect(movie, &QMovie::frameChanged, [&](int frame) {
    if (seen.size() < 4) seen.emplace_back(frame, movie->currentImage().pixel(0, 0) & 0xFFFFFF);
  });
  QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 4, 3000);
  const std::vector<std::pair<int, QRgb>> cycle{{0, 0xFFFFFF}, {1, 0x000000}, {2, 0xFFFFFF}};
  // From wherever the first frame change came, the frames follow in order and wrap.
  const size_t start = size_t(seen[0].first);
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], cycle[(start + i) % 3]) << i;

  gif->LoadGif("a.gif");
  EXPECT_EQ(gif->Movie(), movie);
  gif->LoadGif("A.GIF");  // compared exactly: another name, loaded anew
  EXPECT_NE(gif->Movie(), nullptr);
  EXPECT_EQ(gif->GifName(), "A.GIF");
  gif->LoadGif("gone.gif");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("gone.gif"), std::string::npos);
}

}  // namespace
}  // namespace remont
