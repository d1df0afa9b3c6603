/*
 * Guards against a second running copy with a QLockFile, and keeps a process-wide pointer to the
 * lock acquired last, so a caller without the object can release it.
 */
#include "platform/SingleInstance.h"

#include <QDir>

#include "platform/QtText.h"

namespace remont {
namespace {
SingleInstanceLock* ProcessLock = nullptr;
}

SingleInstanceLock::SingleInstanceLock(const std::string& name)
    : Lock(std::make_unique<QLockFile>(QDir::temp().filePath(ToWide(name) + ".lock"))) {
  // Age never makes the lock stale; only a holder that no longer runs does.
  Lock->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock() { Release(); }

bool SingleInstanceLock::TryAcquire() {
  // With no wait, a lock held elsewhere gives false at once.
  if (!Held) Held = Lock->tryLock(0);
  if (Held) ProcessLock = this;
  return Held;
}

void SingleInstanceLock::Release() {
  if (Held) Lock->unlock();
  Held = false;
  // A lock object acquired later may own the pointer by now, so it stays.
  if (ProcessLock == this) ProcessLock = nullptr;
}

QString SingleInstanceLock::FileName() const { return Lock->fileName(); }

void ReleaseProcessLock() {
  if (ProcessLock) ProcessLock->Release();
}

}  // namespace remont
