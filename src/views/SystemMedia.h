#pragma once
// The program's media service: players whose sound goes to the system's default output.
#include <functional>

#include "views/ViewServices.h"

namespace remont {

class UserPrompts;

class SystemMedia : public MediaService {
 public:
  // Without prompts nobody hears of sound that cannot play.
  explicit SystemMedia(UserPrompts* prompts = nullptr);
  QMediaPlayer* NewPlayer(QObject* owner) override;

  // Whether the system offers a sound output now; tests give another answer.
  std::function<bool()> HasSoundOutput;

  // A player that plays sound while there is no output: said once a run, with a note,
  // since the clip goes on without sound and nothing else would tell.
  void SoundStarted();

 private:
  UserPrompts* Prompts;
  bool ToldSilent = false;
};

}  // namespace remont
