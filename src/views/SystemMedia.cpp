#include "views/SystemMedia.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

#include "controls/PlayerTexts.h"
#include "support/UserPrompts.h"

namespace remont {

SystemMedia::SystemMedia(UserPrompts* prompts)
    : HasSoundOutput([] { return !QMediaDevices::audioOutputs().isEmpty(); }), Prompts(prompts) {}

QMediaPlayer* SystemMedia::NewPlayer(QObject* owner) {
  auto* player = new QMediaPlayer(owner);
  // The default output as it is now; without an output the player plays no sound.
  player->setAudioOutput(new QAudioOutput(player));
  // Whether a clip has sound is known only once it has loaded, after play was asked.
  auto check = [this, player] {
    if (player->playbackState() == QMediaPlayer::PlayingState && player->hasAudio()) SoundStarted();
  };
  QObject::connect(player, &QMediaPlayer::playbackStateChanged, player, check);
  QObject::connect(player, &QMediaPlayer::hasAudioChanged, player, check);
  return player;
}

void SystemMedia::SoundStarted() {
  if (ToldSilent || !Prompts || HasSoundOutput()) return;
  ToldSilent = true;
  Prompts->ShowNote(players::NoSoundOutput());
}

}  // namespace remont
