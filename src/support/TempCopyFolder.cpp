#include "support/TempCopyFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "support/FileSystem.h"
#include "support/Paths.h"

namespace remont {
namespace {

constexpr const char* kLockName = "lock";
constexpr std::size_t kUniqueLength = 6;  // the XXXXXX of mkdtemp

// A folder of ours that nobody else may enter or change.
bool PrivateFolder(const struct stat& st) {
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// A folder whose entries nobody else can replace: ours or root's and writable by no one
// else, or sticky like /tmp.
bool SafeParent(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if (st.st_uid != ::geteuid() && st.st_uid != 0) return false;
  return (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (st.st_mode & S_ISVTX) != 0;
}

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LeafOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// A process folder is named "<pid>-XXXXXX"; while it is being made, "." before that.
struct FolderName {
  pid_t Pid = 0;
  bool Making = false;
};

std::optional<FolderName> ParseFolderName(std::string_view name) {
  FolderName out;
  if (!name.empty() && name.front() == '.') {
    out.Making = true;
    name.remove_prefix(1);
  }
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash > 9 || name.size() != dash + 1 + kUniqueLength)
    return std::nullopt;
  for (char c : name.substr(0, dash)) {
    if (c < '0' || c > '9') return std::nullopt;
    out.Pid = out.Pid * 10 + (c - '0');
  }
  for (char c : name.substr(dash + 1))
    if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z')) return std::nullopt;
  if (out.Pid <= 0) return std::nullopt;
  return out;
}

bool ProcessGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// The lock is held for the whole life of the process that made the folder, and the
// folder gets its name only once the lock is held: a free lock means that process ended.
bool LockFree(int folderFd) {
  const int fd = ::openat(folderFd, kLockName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

void RemoveEntry(int parentFd, const char* name);

void ClearFolder(int folderFd) {
  DIR* dir = ::fdopendir(folderFd);
  if (!dir) {
    ::close(folderFd);
    return;
  }
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view n = e->d_name;
    if (n != "." && n != "..") names.emplace_back(n);
  }
  for (const std::string& n : names) RemoveEntry(::dirfd(dir), n.c_str());
  ::closedir(dir);
}

// Removes one entry and, for a folder, what it holds. Links are removed, never followed;
// what belongs to another user stays, and with it the folders above it.
void RemoveEntry(int parentFd, const char* name) {
  struct stat st {};
  if (::fstatat(parentFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != ::geteuid()) return;
  if (!S_ISDIR(st.st_mode)) {
    ::unlinkat(parentFd, name, 0);
    return;
  }
  const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  ClearFolder(fd);
  ::unlinkat(parentFd, name, AT_REMOVEDIR);
}

bool FolderOfGoneProcess(int baseFd, const char* name) {
  const std::optional<FolderName> parsed = ParseFolderName(name);
  if (!parsed || parsed->Pid == ::getpid()) return false;
  struct stat st {};
  if (::fstatat(baseFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !PrivateFolder(st)) return false;
  if (ProcessGone(parsed->Pid)) return true;
  // A folder still being made has no lock yet; its process is alive.
  if (parsed->Making) return false;
  const int fd = ::openat(baseFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool gone = LockFree(fd);
  ::close(fd);
  return gone;
}

// Makes the base when missing; true when it is the user's alone, so that nobody else
// can read, add or swap anything in it.
bool UsableBase(const std::string& base) {
  if (!SafeParent(ParentOf(base))) return false;
  ::mkdir(base.c_str(), 0700);
  struct stat st {};
  return ::lstat(base.c_str(), &st) == 0 && PrivateFolder(st);
}

void RemoveMaking(const std::string& making, int lockFd) {
  if (lockFd >= 0) ::close(lockFd);
  const int base = ::open(ParentOf(making).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (base < 0) return;
  RemoveEntry(base, LeafOf(making).c_str());
  ::close(base);
}

}  // namespace

TempCopyFolder::TempCopyFolder(std::string base) : Base(WithoutTrailingSlashes(std::move(base))) {}

TempCopyFolder::~TempCopyFolder() { Close(); }

bool TempCopyFolder::Open() {
  if (!Own.empty()) return true;
  // A process closing its own folder removes the base once it is empty; one more round
  // makes it again.
  for (int attempt = 0; attempt < 3 && Own.empty(); ++attempt) {
    if (!UsableBase(Base)) return false;
    if (attempt == 0) SweepDead(Base);
    std::string making = Base + "/." + std::to_string(::getpid()) + "-XXXXXX";
    if (!::mkdtemp(making.data())) continue;
    const int dir = ::open(making.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // Not inherited: a program started from here must not keep the folder alive.
    const int fd = dir < 0 ? -1 : ::openat(dir, kLockName, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (dir >= 0) ::close(dir);
    const std::string named = Base + "/" + LeafOf(making).substr(1);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(making.c_str(), named.c_str()) != 0) {
      RemoveMaking(making, fd);
      continue;
    }
    Own = named;
    LockFd = fd;
  }
  return !Own.empty();
}

void TempCopyFolder::Close() {
  if (Own.empty()) return;
  const int base = ::open(Base.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (base >= 0) {
    RemoveEntry(base, LeafOf(Own).c_str());
    ::close(base);
  }
  ::close(LockFd);
  LockFd = -1;
  Own.clear();
  ::rmdir(Base.c_str());  // only when nothing else is left in it
}

std::string TempCopyFolder::DefaultBase() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat st {};
  if (runtime && *runtime == '/' && ::stat(runtime, &st) == 0 && PrivateFolder(st))
    return WithoutTrailingSlashes(runtime) + "/remont";
  const char* tmp = std::getenv("TMPDIR");
  const std::string folder = tmp && *tmp == '/' ? WithoutTrailingSlashes(tmp) : std::string("/tmp");
  return (folder == "/" ? "" : folder) + "/remont-" + std::to_string(::geteuid());
}

int TempCopyFolder::SweepDead(const std::string& base) {
  const int fd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return 0;
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return 0;
  }
  std::vector<std::string> gone;
  while (const dirent* e = ::readdir(dir))
    if (FolderOfGoneProcess(fd, e->d_name)) gone.emplace_back(e->d_name);
  for (const std::string& name : gone) RemoveEntry(fd, name.c_str());
  ::closedir(dir);
  return static_cast<int>(gone.size());
}

TempCopyFolder& ProcessTempCopies() {
  static TempCopyFolder folder(TempCopyFolder::DefaultBase());
  static const bool opened = folder.Open();
  (void)opened;
  return folder;
}

std::string TempCopyDir() {
  const std::string& folder = ProcessTempCopies().Folder();
  if (folder.empty()) return {};
  return AddSlash(LogicalPath(folder).value_or(""));
}

}  // namespace remont
