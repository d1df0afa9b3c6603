#pragma once
// The structure files' Flash player ("flash"). It reads a movie's header and FSCommand
// calls and keeps its frame clock, which drives the position bar, the loop and
// "end_run_flash". Where the drawing player is there, it draws the movie and hands over
// the movie's own FSCommand calls; without it, a plain panel shows the movie's name and
// frame and the clock delivers the calls. Objects may lie on it.
#include <QFrame>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "movie/SwfMovie.h"
#include "support/ActionParser.h"

namespace remont {

class MovieSurface;
class TrackBar;
class UserPrompts;

// The most FSCommand calls one frame runs; a movie whose frame calls more is told once.
inline constexpr std::size_t kMaxFrameCalls = 1000;

class MovieControl : public QFrame {
  Q_OBJECT
 public:
  MovieControl(UserPrompts& prompts, QWidget* parent);
  ~MovieControl() override;

  // A missing file is reported with its name as given; a file that is no movie with
  // why. Either way the movie shown before stays.
  void LoadMovie(const std::string& name);
  // The bar shows the frame and sets it: pressed, the movie stops; released, it goes
  // to the bar's frame and plays on when it played before.
  void LinkTrackBar(TrackBar* bar);

  // The player's properties. Frames count from 0; a movie that played to its end
  // without looping stands at TotalFrames, where its bar reaches its maximum.
  const std::string& Movie() const { return MovieName; }
  bool Loop() const { return Looping; }
  void SetLoop(bool loop) { Looping = loop; }
  int FrameNum() const { return Frame; }
  void SetFrameNum(int frame) { GotoFrame(frame); }
  // Also while the drawing player is still getting the movie ready to play.
  bool Playing() const { return Clock.isActive() || PlayWhenReady; }
  bool Menu() const { return MenuShown; }
  void SetMenu(bool shown) { MenuShown = shown; }
  int TotalFrames() const;
  const SwfMovie& MovieInfo() const { return Info; }

  // The player's methods. A movie at its end plays again from its first frame.
  void Play();
  void Stop();
  void GotoFrame(int frame);
  int CurrentFrame() const { return Frame; }

  // The position timer's tick and the bar's press and release.
  void Tick();
  void SeekStart();
  void SeekEnd();
  // One step of the frame clock: the frame that shows next, its FSCommands delivered.
  void NextFrame();

  bool WasPlaying = false;
  QPointer<TrackBar> FrameBar;
  // 500 ms; runs only with a position bar.
  QTimer Timer;
  // Every FSCommand call as command "*" args, and "end_run_flash".
  std::function<void(const ParsedAction&)> OnAction;

  // The movie is drawn by the player (made when the control first shows a movie).
  bool Drawn() const { return Surface != nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void MakeSurface();
  void DropSurface();
  // The player restarts from the first frame: it cannot be put on any other.
  void RestartSurface();
  std::string ShownMovieFile();
  void SurfaceCommand(const QString& command, const QString& args);
  // The clock starts with the player, which takes a moment to get a movie going.
  void SurfaceStarted();

  // The frame's FSCommands, as the clock reaches it: found by the frame, since the calls
  // are in the order of the frames; a walk of every call at every frame made a movie of
  // a million calls crawl.
  void EnterFrame();
  void FSCommand(const std::string& command, const std::string& args);

  UserPrompts& Prompts;
  SwfMovie Info;
  std::string MovieName;
  int Frame = 0;
  // The playhead was put on Frame and its commands have not run yet.
  bool Pending = false;
  // A frame that called too many commands was told of.
  bool ToldTooManyCalls = false;
  bool Looping = false;
  bool MenuShown = true;
  QTimer Clock;
  std::unique_ptr<MovieSurface> Surface;
  // The player failed once; the rest of the run keeps the panel.
  bool SurfaceFailed = false;
  // The player was given the movie and has not begun it yet; play was asked meanwhile.
  bool AwaitingPlayer = false;
  bool PlayWhenReady = false;
};

}  // namespace remont
