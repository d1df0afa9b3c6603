#pragma once
// One copy of the program per user at a time: a lock on a file in the user's runtime
// folder stands in for the named semaphore. The system holds the lock for the process,
// so a copy that has ended holds none, whatever its file says.
#include <QString>
#include <string>

namespace remont {

enum class LockResult {
  Taken,
  HeldByAnother,  // another running copy of this user holds it
  Unavailable,    // no lock can be had here: the folder or the file cannot be used
};

class SingleInstanceLock {
 public:
  // name is code page 1251, e.g. the semaphore's name.
  explicit SingleInstanceLock(const std::string& name, const QString& folder = RuntimeFolder());
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // Asking again while holding it gives Taken.
  LockResult TryAcquire();
  void Release();
  QString FileName() const { return File; }

  // XDG_RUNTIME_DIR when it names a folder, else a folder of the user's own, mode 0700,
  // under the temporary folder.
  static QString RuntimeFolder();

 private:
  QString Folder;
  QString File;
  int Descriptor = -1;
};

// Whether folder may hold this user's lock and companion socket: a folder, not a link to
// one. The fallback folder under the shared temporary folder must be the user's own, with
// no access for anyone else; with create it is made when missing.
bool UsableRuntimeFolder(const QString& folder, bool create = true);

// Gives up the lock this process holds, if any: a restarted copy must find it free.
void ReleaseProcessLock();

}  // namespace remont
