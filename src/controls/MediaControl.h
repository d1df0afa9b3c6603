#pragma once
// The structure files' media player ("media"): sound and video clips from disk, played
// by the media service's player. It never shows itself; a clip's picture shows in the
// container given as its display, filling it. A linked track bar shows the position.
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QVideoWidget>
#include <QWidget>
#include <string>

namespace remont {

class TrackBar;
class UserPrompts;

class MediaControl : public QWidget {
  Q_OBJECT
 public:
  // player comes from the media service with its sound output and becomes the media
  // object's; none when there is no service, and then nothing plays.
  MediaControl(QMediaPlayer* player, UserPrompts& prompts, QWidget* window);

  // The container the clips' pictures show in.
  void SetDisplay(QWidget* container);
  // Opens FullPath(name) and plays it. A file the service cannot open is reported with
  // the service's own error, once, and nothing plays.
  void LoadMedia(const std::string& name);
  void Play();
  // Pauses a playing clip, resumes a paused one; the position timer stops either way.
  void Pause();
  // Back to the start.
  void Stop();
  void LinkTrackBar(TrackBar* bar);

  // The position timer's tick: the bar follows the player.
  void Tick();
  const std::string& FileName() const { return File; }
  QMediaPlayer* Player() const { return MediaPlayer; }
  QVideoWidget* Display() const { return Video; }

  QPointer<TrackBar> FrameBar;
  // 2500 ms.
  QTimer Timer;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SeekStart();
  void SeekEnd();
  void Failed(QMediaPlayer::Error error, const QString& text);

  QMediaPlayer* MediaPlayer;
  UserPrompts& Prompts;
  QPointer<QVideoWidget> Video;
  std::string File;
  // The error of this file is shown already.
  bool Reported = false;
};

}  // namespace remont
