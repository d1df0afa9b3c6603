#pragma once
// One copy of the program at a time: a lock file in the temporary folder stands in for
// the named semaphore. A lock left by a process that no longer runs does not count.
#include <QLockFile>
#include <memory>
#include <string>

namespace remont {

class SingleInstanceLock {
 public:
  // name is code page 1251, e.g. the semaphore's name.
  explicit SingleInstanceLock(const std::string& name);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False when another running copy holds the lock.
  bool TryAcquire();
  void Release();
  QString FileName() const;

 private:
  std::unique_ptr<QLockFile> Lock;
  bool Held = false;
};

// Gives up the lock this process holds, if any: a restarted copy must find it free.
void ReleaseProcessLock();

}  // namespace remont
