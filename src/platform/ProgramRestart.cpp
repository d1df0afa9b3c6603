#include "platform/ProgramRestart.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdlib>

namespace remont {

void RestartProgram(const std::function<void()>& releaseLock) {
  if (releaseLock) releaseLock();
  QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
  std::_Exit(0);
}

}  // namespace remont
