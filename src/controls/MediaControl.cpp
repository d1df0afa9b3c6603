/*
 * Plays clips through a QMediaPlayer and ties it to an optional video container and track bar.
 * LoadMedia turns a name into a URL and starts it; the player's signals then bring in the
 * duration, the presence of video and errors. While the timer runs, Tick moves the bar after the
 * player, and dragging the bar works the other way through SeekStart and SeekEnd. Without a player
 * the methods do no playback.
 */
#include "controls/MediaControl.h"

#include <QEvent>
#include <QUrl>
#include <QVideoWidget>

#include "archive/ArchiveMessages.h"
#include "controls/PlayerTexts.h"
#include "controls/TrackBar.h"
#include "platform/QtText.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

constexpr int kTimerInterval = 2500;

QUrl FileUrl(const std::string& logical) {
  std::string native = ResolveNative(logical);
  // fromLocalFile keeps characters such as "#" in the file name, where a plain QUrl would start a
  // fragment.
  if (native.empty()) native = NativePath(logical);
  // A name with no native place still goes to the service, which says it is not there.
  return native.empty() ? QUrl(ToWide(logical)) : QUrl::fromLocalFile(QString::fromStdString(native));
}

}  // namespace

MediaControl::MediaControl(QMediaPlayer* player, UserPrompts& prompts, QWidget* window)
    : QWidget(window), MediaPlayer(player), Prompts(prompts) {
  hide();
  Timer.setInterval(kTimerInterval);
  connect(&Timer, &QTimer::timeout, this, &MediaControl::Tick);
  if (!MediaPlayer) return;
  MediaPlayer->setParent(this);
  connect(MediaPlayer, &QMediaPlayer::errorOccurred, this, &MediaControl::Failed);
  // The duration may become known only after setSource has returned, so the bar's range is set
  // again here. Bar values are milliseconds: a clip of 90 seconds gives a maximum of 90000.
  connect(MediaPlayer, &QMediaPlayer::durationChanged, this, [this](qint64 length) {
    if (FrameBar) FrameBar->setMaximum(int(length));
  });
  connect(MediaPlayer, &QMediaPlayer::hasVideoChanged, this, [this](bool video) {
    if (Video) Video->setVisible(video);
  });
}

void MediaControl::SetDisplay(QWidget* container) {
  // The first container stays the display as long as its video widget lives; later calls change
  // nothing.
  if (!MediaPlayer || !container || Video) return;
  Video = new QVideoWidget(container);
  Video->setGeometry(container->rect());
  Video->hide();
  container->installEventFilter(this);
  MediaPlayer->setVideoOutput(Video.data());
}

bool MediaControl::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && Video && watched == Video->parent())
    Video->setGeometry(static_cast<QWidget*>(watched)->rect());
  return QWidget::eventFilter(watched, event);
}

void MediaControl::LoadMedia(const std::string& name) {
  if (name.empty() || !MediaPlayer) return;
  MediaPlayer->stop();
  // Dropping the old source first means that a refused name leaves no earlier clip for Play to
  // start.
  MediaPlayer->setSource(QUrl());
  File = ManualPath(name);
  Reported = false;
  if (File.empty()) {  // a name that leaves the program's folder is nowhere
    Prompts.ShowMessage(NotFoundText(name));
    return;
  }
  MediaPlayer->setSource(FileUrl(File));
  if (FrameBar) {
    FrameBar->setMaximum(int(MediaPlayer->duration()));
    Timer.start();
  }
  MediaPlayer->play();
}

void MediaControl::Play() {
  Timer.start();
  if (MediaPlayer) MediaPlayer->play();
}

void MediaControl::Pause() {
  if (MediaPlayer) {
    if (MediaPlayer->playbackState() == QMediaPlayer::PlayingState)
      MediaPlayer->pause();
    else if (MediaPlayer->playbackState() == QMediaPlayer::PausedState)
      MediaPlayer->play();
  }
  Timer.stop();
}

void MediaControl::Stop() {
  Timer.stop();
  if (MediaPlayer) MediaPlayer->stop();
}

void MediaControl::LinkTrackBar(TrackBar* bar) {
  // Cuts the old bar's signals to this object, so linking the same bar twice does not run each
  // seek twice.
  if (FrameBar) FrameBar->disconnect(this);
  FrameBar = bar;
  if (!bar) return;
  connect(bar, &TrackBar::MouseDown, this, &MediaControl::SeekStart);
  connect(bar, &TrackBar::MouseUp, this, &MediaControl::SeekEnd);
}

void MediaControl::Tick() {
  if (FrameBar && MediaPlayer) FrameBar->setValue(int(MediaPlayer->position()));
}

void MediaControl::SeekStart() {
  // A tick during the drag would pull the bar back to the player's position.
  Timer.stop();
  if (MediaPlayer) MediaPlayer->pause();
}

void MediaControl::SeekEnd() {
  if (!MediaPlayer) return;
  // The position is set before playback resumes. Releasing the bar starts the clip even if it was
  // paused before the drag.
  if (FrameBar) MediaPlayer->setPosition(FrameBar->value());
  Timer.start();
  MediaPlayer->play();
}

void MediaControl::Failed(QMediaPlayer::Error error, const QString& text) {
  if (error == QMediaPlayer::NoError || Reported) return;
  // Set before the message is shown, so further errors of the same file add no second message;
  // LoadMedia resets it.
  Reported = true;
  Timer.stop();
  MediaPlayer->stop();
  Prompts.ShowMessage(players::MediaNotOpened(File, ToAnsi(text)));
}

}  // namespace remont
