#include "controls/MovieControl.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/PlayerTexts.h"
#include "controls/TrackBar.h"
#include "platform/QtText.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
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

void MovieControl::LoadMovie(const std::string& name) {
  if (name.empty()) return;
  // From the program's folder, as every other file a structure file names: the
  // program may be started from any folder.
  const std::string path = FullPath(name);
  std::string bytes;
  if (!FileExists(path) || !ReadFileBytes(path, bytes)) {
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

void MovieControl::Stop() { Clock.stop(); }

void MovieControl::GotoFrame(int frame) {
  Frame = std::clamp(frame, 0, TotalFrames());
  Pending = Frame < TotalFrames();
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
  Stop();
  update();
}

void MovieControl::EnterFrame() {
  Pending = false;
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
