#include "platform/ProgramRestart.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdlib>

#include "platform/SingleInstanceLock.h"
#include "support/TempCopyFolder.h"

namespace remont {

void RestartProgram(const std::function<void()>& releaseLock) {
  if (releaseLock)
    releaseLock();
  else
    ReleaseProcessLock();
  QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
  ProcessTempCopies().Close();  // _Exit runs no destructor
  std::_Exit(0);
}

}  // namespace remont
