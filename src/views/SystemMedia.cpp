#include "views/SystemMedia.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace remont {

QMediaPlayer* SystemMedia::NewPlayer(QObject* owner) {
  auto* player = new QMediaPlayer(owner);
  // The default output as it is now; without an output the player plays no sound.
  player->setAudioOutput(new QAudioOutput(player));
  return player;
}

}  // namespace remont
