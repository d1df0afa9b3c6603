#pragma once
// The program's media service: players whose sound goes to the system's default output.
#include "views/ViewServices.h"

namespace remont {

class SystemMedia : public MediaService {
 public:
  QMediaPlayer* NewPlayer(QObject* owner) override;
};

}  // namespace remont
