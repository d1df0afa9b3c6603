#include "platform/SingleInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "platform/QtText.h"

namespace remont {
namespace {

SingleInstanceLock* ProcessLock = nullptr;

QString FallbackFolder() { return QDir::temp().filePath("remont-" + QString::number(::geteuid())); }

bool IsFallbackFolder(const QString& folder) {
  return QFileInfo(folder).absoluteFilePath() == QFileInfo(FallbackFolder()).absoluteFilePath();
}

}  // namespace

QString SingleInstanceLock::RuntimeFolder() {
  QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime;
  return FallbackFolder();
}

SingleInstanceLock::SingleInstanceLock(const std::string& name, const QString& folder)
    : Folder(folder), File(QDir(folder).filePath(ToWide(name) + ".lock")) {}

SingleInstanceLock::~SingleInstanceLock() { Release(); }

// The fallback folder under the shared temporary folder is made for this user alone; one
// that another user made, or that others may enter, is not used: they could put their own
// lock or socket there.
bool UsableRuntimeFolder(const QString& folder, bool create) {
  const QByteArray path = QFile::encodeName(folder);
  const bool fallback = IsFallbackFolder(folder);
  if (fallback && create) ::mkdir(path.constData(), 0700);
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return !fallback || (st.st_uid == ::geteuid() && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0);
}

LockResult SingleInstanceLock::TryAcquire() {
  if (Descriptor < 0) {
    if (!UsableRuntimeFolder(Folder)) return LockResult::Unavailable;
    // Not inherited: a program it starts must not keep the lock after it ends.
    const QByteArray file = QFile::encodeName(File);
    int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return LockResult::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool held = errno == EWOULDBLOCK;
      ::close(fd);
      return held ? LockResult::HeldByAnother : LockResult::Unavailable;
    }
    Descriptor = fd;
  }
  ProcessLock = this;
  return LockResult::Taken;
}

// The file stays: removing it could let a copy that opened it meanwhile and a later one
// each lock a file of their own.
void SingleInstanceLock::Release() {
  if (Descriptor >= 0) ::close(Descriptor);
  Descriptor = -1;
  if (ProcessLock == this) ProcessLock = nullptr;
}

void ReleaseProcessLock() {
  if (ProcessLock) ProcessLock->Release();
}

}  // namespace remont
