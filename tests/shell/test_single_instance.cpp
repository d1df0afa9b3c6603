#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/QtText.h"
#include "platform/SingleInstanceLock.h"

namespace remont {
namespace {

const std::string kName = "remont-test";

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value)
      : Name(name), Had(qEnvironmentVariableIsSet(name)), Old(qgetenv(name)) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  ~ScopedEnv() {
    if (Had)
      qputenv(Name, Old);
    else
      qunsetenv(Name);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* Name;
  bool Had;
  QByteArray Old;
};

void WriteFile(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST(SingleInstance, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  QTemporaryDir dir;
  SingleInstanceLock first(kName, dir.path()), second(kName, dir.path());
  ASSERT_EQ(first.TryAcquire(), LockResult::Taken);
  EXPECT_EQ(first.TryAcquire(), LockResult::Taken);  // asking again keeps it
  EXPECT_EQ(second.TryAcquire(), LockResult::HeldByAnother);
  ReleaseProcessLock();  // what a restart does before it starts the new copy
  EXPECT_EQ(second.TryAcquire(), LockResult::Taken);
  EXPECT_EQ(first.TryAcquire(), LockResult::HeldByAnother);
}

// What a copy that ended, crashed or ran elsewhere leaves behind, and what stands in the
// way of any lock: the first kind is taken over, the second lets the program start
// with a word to the user.
TEST(SingleInstance, LeftoversAreTakenOverAndAFolderOfNoUseIsSaidSo) {
  struct Case {
    const char* Name;
    std::function<void(const QString& folder, const QString& file)> Leave;
    LockResult Result;
    bool EvenForRoot;  // the superuser opens and writes through modes
  };
  const QByteArray host = QSysInfo::machineHostName().toUtf8();
  const Case cases[] = {
      {"no lock file", [](const QString&, const QString&) {}, LockResult::Taken, true},
      {"an empty lock file", [](const QString&, const QString& f) { WriteFile(f, ""); }, LockResult::Taken, true},
      {"a lock file of bytes that say nothing",
       [](const QString&, const QString& f) { WriteFile(f, QByteArray("\x00\xff\x13garbage", 10)); }, LockResult::Taken,
       true},
      {"a process that is gone",
       [host](const QString&, const QString& f) { WriteFile(f, "2147483000\nremont\n" + host + "\n"); },
       LockResult::Taken, true},
      {"another host", [](const QString&, const QString& f) { WriteFile(f, "1\nremont\nelsewhere\n"); },
       LockResult::Taken, true},
      {"a folder in place of the lock file", [](const QString&, const QString& f) { QDir().mkpath(f); },
       LockResult::Unavailable, true},
      {"no folder", [](const QString& d, const QString&) { QDir(d).removeRecursively(); }, LockResult::Unavailable,
       true},
      {"a folder that cannot be written",
       [](const QString& d, const QString&) { QFile::setPermissions(d, QFile::ReadOwner | QFile::ExeOwner); },
       LockResult::Unavailable, false},
      {"a lock file that cannot be opened",
       [](const QString&, const QString& f) {
         WriteFile(f, "");
         QFile::setPermissions(f, {});
       },
       LockResult::Unavailable, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    if (!c.EvenForRoot && ::geteuid() == 0) continue;
    QTemporaryDir dir;
    const QString folder = dir.filePath("run");
    ASSERT_TRUE(QDir().mkpath(folder));
    SingleInstanceLock lock(kName, folder);
    c.Leave(folder, lock.FileName());
    EXPECT_EQ(lock.TryAcquire(), c.Result);
    lock.Release();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

// The system drops the lock of a process that ends, whatever it was doing.
TEST(SingleInstance, TheLockOfAProcessThatHasEndedIsFree) {
  QTemporaryDir dir;
  SingleInstanceLock lock(kName, dir.path());
  const QByteArray file = QFile::encodeName(lock.FileName());
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  if (child == 0) {
    int fd = ::open(file.constData(), O_RDWR | O_CREAT, 0600);
    char done = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
    (void)!::write(ready[1], &done, 1);
    ::pause();
    ::_exit(0);
  }
  char done = 0;
  ASSERT_EQ(::read(ready[0], &done, 1), 1);
  ASSERT_EQ(done, 'y');
  EXPECT_EQ(lock.TryAcquire(), LockResult::HeldByAnother);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(lock.TryAcquire(), LockResult::Taken);
}

// Each user has a lock of their own: in the runtime folder, or without one in a folder
// of the user's own that nobody else may write.
TEST(SingleInstance, TheLockLivesInTheUsersOwnFolder) {
  QTemporaryDir runtime, temp;
  {
    ScopedEnv xdg("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(SingleInstanceLock::RuntimeFolder(), runtime.path());
  }
  ScopedEnv xdg("XDG_RUNTIME_DIR", QByteArray());
  ScopedEnv tmp("TMPDIR", QFile::encodeName(temp.path()));
  const QString own = QDir(temp.path()).filePath("remont-" + QString::number(::geteuid()));
  EXPECT_EQ(SingleInstanceLock::RuntimeFolder(), own);
  {
    SingleInstanceLock lock(kName);
    EXPECT_EQ(lock.TryAcquire(), LockResult::Taken);
    EXPECT_EQ(QFileInfo(lock.FileName()).absolutePath(), own);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(own).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
  }
  // Others may write, or only enter: either way they could see or put files there.
  for (const mode_t mode : {0777, 0750, 0701}) {
    SCOPED_TRACE(mode);
    ::chmod(QFile::encodeName(own).constData(), mode);
    SingleInstanceLock shared(kName);
    EXPECT_EQ(shared.TryAcquire(), LockResult::Unavailable);
  }
  // A link in the folder's place, even to a folder of the user's own.
  ASSERT_TRUE(QDir(own).removeRecursively());
  ASSERT_TRUE(QFile::link(runtime.path(), own));
  SingleInstanceLock linked(kName);
  EXPECT_EQ(linked.TryAcquire(), LockResult::Unavailable);
}

}  // namespace
}  // namespace remont
