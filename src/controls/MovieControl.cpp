#include "controls/MovieControl.h"

#include <QPainter>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "controls/MoviePlugin.h"
#include "controls/PlayerTexts.h"
#include "controls/TrackBar.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "support/TempCopyFolder.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

constexpr int kTimerInterval = 500;
// A header rate of 0 frames per second, which no clock can keep.
constexpr double kFallbackRate = 12;

int FrameInterval(double rate) {
  if (rate <= 0) rate = kFallbackRate;
  return std::max(1, int(std::lround(1000.0 / rate)));
}

std::string FilePart(const std::string& path) {
  const size_t slash = path.rfind('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

MovieControl::MovieControl(UserPrompts& prompts, QWidget* parent) : QFrame(parent), Prompts(prompts) {
  setFrameShape(QFrame::Box);
  setAttribute(Qt::WA_StyledBackground);
  // The player shows no menu of its own.
  SetMenu(false);
  Timer.setInterval(kTimerInterval);
  connect(&Timer, &QTimer::timeout, this, &MovieControl::Tick);
  connect(&Clock, &QTimer::timeout, this, &MovieControl::NextFrame);
}

MovieControl::~MovieControl() = default;

void MovieControl::LoadMovie(const std::string& name) {
  if (name.empty()) return;
  // From the program's folder, as every other file a structure file names: the
  // program may be started from any folder; never from outside it.
  const std::string path = ManualPath(name);
  std::string bytes;
  if (path.empty() || !FileExists(path) || !ReadFileBytes(path, bytes)) {
    Prompts.ShowMessage(players::MovieNotFound(name));
    return;
  }
  try {
    Info = ReadSwf(bytes);
  } catch (const SwfError& e) {
    Prompts.ShowMessage(players::MovieRejected(path, e.what()));
    return;
  }
  Stop();
  MovieName = path;
  ToldTooManyCalls = false;
  Clock.setInterval(FrameInterval(Info.FrameRate));
  if (isVisible()) MakeSurface();
  GotoFrame(0);
  if (FrameBar) {
    FrameBar->setMaximum(TotalFrames());
    Timer.start();
  }
}

void MovieControl::LinkTrackBar(TrackBar* bar) {
  if (FrameBar) FrameBar->disconnect(this);
  FrameBar = bar;
  if (!bar) return;
  connect(bar, &TrackBar::MouseDown, this, &MovieControl::SeekStart);
  connect(bar, &TrackBar::MouseUp, this, &MovieControl::SeekEnd);
}

int MovieControl::TotalFrames() const {
  if (MovieName.empty()) return 0;
  if (Info.FrameCount > 0) return Info.FrameCount;
  return std::max(Info.ShownFrames, 1);
}

void MovieControl::Play() {
  if (MovieName.empty()) return;
  if (Frame >= TotalFrames()) GotoFrame(0);
  if (Surface) Surface->SetPlaying(true);
  if (AwaitingPlayer) {
    PlayWhenReady = true;
    return;
  }
  Clock.start();
  // The frame it stands on shows first; its commands run once control is back in the
  // event loop, never inside the action that started the movie.
  if (Pending) {
    QPointer<MovieControl> self(this);
    QTimer::singleShot(0, this, [self] {
      if (self && self->Pending && self->Playing()) self->EnterFrame();
    });
  }
}

void MovieControl::Stop() {
  Clock.stop();
  PlayWhenReady = false;
  if (Surface) Surface->SetPlaying(false);
}

void MovieControl::GotoFrame(int frame) {
  Frame = std::clamp(frame, 0, TotalFrames());
  Pending = Frame < TotalFrames();
  RestartSurface();
  update();
}

void MovieControl::NextFrame() {
  if (Pending) {
    EnterFrame();
    return;
  }
  if (Frame + 1 < TotalFrames() || Looping) {
    Frame = Frame + 1 < TotalFrames() ? Frame + 1 : 0;
    update();
    EnterFrame();
    return;
  }
  Frame = TotalFrames();
  // The drawing player stops on the last frame by itself, however far behind the clock.
  Clock.stop();
  if (!Surface) Stop();
  update();
}

void MovieControl::EnterFrame() {
  Pending = false;
  // The drawing player runs the movie's own calls.
  if (Surface) return;
  const int frame = Frame;
  const auto begin = std::partition_point(Info.Commands.begin(), Info.Commands.end(),
                                          [frame](const SwfCommand& c) { return c.Frame < frame; });
  const auto end =
      std::partition_point(begin, Info.Commands.end(), [frame](const SwfCommand& c) { return c.Frame == frame; });
  const auto calls = static_cast<std::size_t>(end - begin);
  if (calls > kMaxFrameCalls && !ToldTooManyCalls) {
    ToldTooManyCalls = true;
    Prompts.ShowMessage(players::TooManyFrameCalls(MovieName, frame, calls, kMaxFrameCalls));
  }
  QPointer<MovieControl> self(this);
  for (auto c = begin; c != begin + static_cast<std::ptrdiff_t>(std::min(calls, kMaxFrameCalls)); ++c) {
    FSCommand(c->Command, c->Args);
    // A command may have closed the window or moved the movie on.
    if (!self || Frame != frame) return;
  }
}

void MovieControl::FSCommand(const std::string& command, const std::string& args) {
  if (OnAction) OnAction(ParsedAction{command + "*" + args, 0, 0, 0});
}

void MovieControl::Tick() {
  if (!FrameBar) return;
  FrameBar->setValue(CurrentFrame());
  if (FrameBar->value() == FrameBar->maximum() && OnAction) OnAction(ParsedAction{"end_run_flash", 0, 0, 0});
}

void MovieControl::SeekStart() {
  WasPlaying = Playing();
  Timer.stop();
  Stop();
}

void MovieControl::SeekEnd() {
  if (FrameBar) GotoFrame(FrameBar->value());
  Timer.start();
  if (WasPlaying) Play();
}

void MovieControl::MakeSurface() {
  if (Surface || SurfaceFailed || MovieName.empty()) return;
  QPointer<MovieControl> self(this);
  MovieSurface::Events events;
  events.Command = [self](const QString& command, const QString& args) {
    if (self) self->SurfaceCommand(command, args);
  };
  events.Started = [self] {
    if (self) self->SurfaceStarted();
  };
  events.Failed = [self](const QString&) {
    if (self) self->DropSurface();
  };
  Surface = MoviePlugin::NewSurface(this, std::move(events));
  if (!Surface) {
    SurfaceFailed = true;
    return;
  }
  QWidget* view = Surface->Widget();
  view->setGeometry(contentsRect());
  // Objects laid on the player stay above the movie.
  view->lower();
  view->show();
}

// Back to the panel and the clock's own calls, for the rest of the run.
void MovieControl::DropSurface() {
  SurfaceFailed = true;
  if (!Surface) return;
  const bool resume = PlayWhenReady;
  AwaitingPlayer = PlayWhenReady = false;
  // The player is inside its own signal: it goes once that returns.
  Surface->Widget()->deleteLater();
  (void)Surface.release();
  update();
  if (resume) Play();
}

void MovieControl::RestartSurface() {
  if (!Surface || MovieName.empty()) return;
  AwaitingPlayer = true;
  Surface->Open(QString::fromUtf8(ResolveNative(ShownMovieFile())), Playing());
}

// A player's movie loops unless it stops itself: without loop it is given a copy that
// stops on its last frame, so that the end's calls run and the first frame's do not
// run again. Where no copy can be made the movie plays as it is.
std::string MovieControl::ShownMovieFile() {
  if (Looping) return MovieName;
  const std::string folder = TempCopyDir();
  std::string bytes;
  if (folder.empty() || !ReadFileBytes(MovieName, bytes)) return MovieName;
  try {
    const std::string copy = folder + "movie-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ".swf";
    return WriteFileBytes(copy, StopAtLastFrame(bytes)) ? copy : MovieName;
  } catch (const SwfError&) {
    return MovieName;
  }
}

void MovieControl::SurfaceStarted() {
  AwaitingPlayer = false;
  if (!PlayWhenReady) return;
  PlayWhenReady = false;
  Clock.start();
}

// Movies before version 6 hold their texts in the system's code page, and the player
// hands each byte over as one character.
void MovieControl::SurfaceCommand(const QString& command, const QString& args) {
  auto text = [this](const QString& s) { return Info.Version < 6 ? s.toLatin1().toStdString() : ToAnsi(s); };
  FSCommand(text(command), text(args));
}

void MovieControl::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  if (!Surface && !SurfaceFailed && !MovieName.empty()) {
    MakeSurface();
    RestartSurface();
  }
}

void MovieControl::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  if (Surface) Surface->Widget()->setGeometry(contentsRect());
}

void MovieControl::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  const QRect area = contentsRect().adjusted(6, 6, -6, -6);
  if (MovieName.empty()) {
    painter.drawText(area, Qt::AlignCenter, ToWide(players::NoMovieLine()));
    return;
  }
  const int shown = std::min(Frame + 1, TotalFrames());
  const std::string lines = FilePart(MovieName) + "\n" + players::FrameLine(shown, TotalFrames());
  painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, ToWide(lines));
}

}  // namespace remont
