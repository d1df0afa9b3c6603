/*
 * Exercises TempCopyFolder against real folders, permissions, locks and processes. Open makes a
 * private base with a folder inside it named after the process number, and Close removes that
 * folder and then the base if nothing else is in it. SweepDead clears folders left by processes
 * that ended without closing, and returns how many it removed. The helpers set up and list such
 * folders, and the cases that need another user's files run only as root.
 */
#include "support/TempCopyFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/TestFolder.h"
#include "support/FileSystem.h"
#include "support/Paths.h"

namespace remont {
namespace {

namespace fs = std::filesystem;

// Uses lstat so that a link reports on itself and not on its target. The mask drops the file type
// and keeps the permission bits; a path that cannot be examined gives 0.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// The number of a process that has ended and been reaped.
pid_t GonePid() {
  const pid_t pid = ::fork();
  // _exit ends the child without running the test program's exit handlers or flushing output
  // buffers copied by fork.
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  // Until waitpid collects it, an ended child still occupies its number and would look alive.
  return pid;
}

// Creates missing parents too, but only the last folder gets the given mode.
void MakeFolder(const std::string& path, mode_t mode) {
  fs::create_directories(path);
  ::chmod(path.c_str(), mode);  // whatever the umask
}

// Sorted because directory order is unspecified. A folder that cannot be opened gives an empty
// list instead of an exception, so an empty result does not prove that the folder exists.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(TempCopyFolder, OpenMakesFoldersForTheUserAloneAndCloseRemovesThem) {
  test::TestFolder dir;
  const std::string base = dir.Native() + "/copies";
  TempCopyFolder folder(base);
  ASSERT_TRUE(folder.Open());
  EXPECT_EQ(ModeOf(base), 0700u);
  EXPECT_EQ(ModeOf(folder.Folder()), 0700u);
  EXPECT_EQ(fs::path(folder.Folder()).parent_path().string(), base);
  EXPECT_EQ(fs::path(folder.Folder()).filename().string().rfind(std::to_string(::getpid()) + "-", 0), 0u);
  // LogicalPath returns no trailing separator here, so one is added before the file name is
  // formed.
  const std::string copy = TempFileName(LogicalPath(folder.Folder()).value() + "\\", "BMA");
  ASSERT_FALSE(copy.empty());
  EXPECT_EQ(ModeOf(NativePath(copy)), 0600u);

  folder.Close();
  EXPECT_TRUE(folder.Folder().empty());
  // The folder still held the copy when it was closed, so Close has to delete contents as well.
  EXPECT_FALSE(fs::exists(base));
  // A base that holds something else (the single-instance lock) stays.
  ASSERT_TRUE(folder.Open());
  WriteFileBytes(LogicalPath(base).value() + "\\other.lock", "");
  folder.Close();
  EXPECT_EQ(Entries(base), (std::vector<std::string>{"other.lock"}));
}

// Open has to refuse an unsuitable base, not repair it, and leave Folder() empty.
TEST(TempCopyFolder, ABaseOthersCouldReadOrSwapIsRefused) {
  struct Case {
    const char* Name;
    // Giving a folder to another user needs root, so other users skip the case.
    bool RootOnly;
    // Makes the base in dir; a folder "elsewhere" beside it must stay empty.
    std::function<std::string(const std::string& dir)> Make;
  };
  const Case cases[] = {
      {"a link to a private folder", false,
       [](const std::string& dir) {
         // The target is itself private with mode 0700, so only noticing the link can lead to
         // refusal.
         fs::create_symlink(dir + "/elsewhere", dir + "/copies");
         return dir + "/copies";
       }},
      {"a folder others may enter", false,
       [](const std::string& dir) {
         MakeFolder(dir + "/copies", 0755);
         return dir + "/copies";
       }},
      {"a file", false,
       [](const std::string& dir) {
         WriteFileBytes(LogicalPath(dir).value() + "\\copies", "");
         return dir + "/copies";
       }},
      {"in a folder anyone may change", false,
       [](const std::string& dir) {
         // The base does not exist yet; the refusal comes from its parent, where anyone could
         // replace the base later.
         MakeFolder(dir + "/open", 0777);
         return dir + "/open/copies";
       }},
      {"a folder of another user", true,
       [](const std::string& dir) {
         // The mode is right on purpose, leaving the owner as the only reason to refuse.
         MakeFolder(dir + "/copies", 0700);
         EXPECT_EQ(::chown((dir + "/copies").c_str(), 65534, 65534), 0);
         return dir + "/copies";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.RootOnly && ::geteuid() != 0) continue;
    test::TestFolder dir;
    // Has to exist before Make runs, because the link case points at it.
    MakeFolder(dir.Native() + "/elsewhere", 0700);
    TempCopyFolder folder(c.Make(dir.Native()));
    EXPECT_FALSE(folder.Open());
    EXPECT_TRUE(folder.Folder().empty());
    EXPECT_TRUE(Entries(dir.Native() + "/elsewhere").empty());
  }
}

// A real process: its folder is kept while it lives and swept once it is killed.
TEST(TempCopyFolder, TheFolderOfAKilledProcessIsSweptAndALiveOneKept) {
  test::TestFolder dir;
  const std::string base = dir.Native() + "/copies";
  // The pipe lets the parent wait until the child has opened its folder; without it, the listing
  // could run too early.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    // The object stays alive while the child pauses. SIGKILL then ends the child without running
    // destructors, so the folder is left behind for the sweep.
    TempCopyFolder folder(base);
    const char opened = folder.Open() ? 1 : 0;
    (void)::write(ready[1], &opened, 1);
    ::pause();
    ::_exit(0);
  }
  char opened = 0;
  ASSERT_EQ(::read(ready[0], &opened, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  ASSERT_EQ(opened, 1);
  const std::vector<std::string> made = Entries(base);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].rfind(std::to_string(child) + "-", 0), 0u);

  EXPECT_EQ(TempCopyFolder::SweepDead(base), 0);
  EXPECT_EQ(Entries(base), made);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // Counted as gone only because the child was reaped first; its end also released any lock it
  // held.
  EXPECT_EQ(TempCopyFolder::SweepDead(base), 1);
  EXPECT_TRUE(Entries(base).empty());
}

TEST(TempCopyFolder, TheSweepRemovesOnlyFoldersOfGoneProcessesAndFollowsNoLink) {
  test::TestFolder dir;
  const std::string base = dir.Native() + "/copies", outside = dir.Native() + "/outside";
  MakeFolder(base, 0700);
  MakeFolder(outside, 0700);
  WriteFileBytes(LogicalPath(outside).value() + "\\keep.txt", "keep");
  const std::string gone = std::to_string(GonePid()), live = "1";  // init lives as long as we do
  // Builds a folder like one left behind, with a lock file that nobody holds and a copy inside,
  // and returns its native path.
  auto folder = [&](const std::string& name, mode_t mode = 0700) {
    MakeFolder(base + "/" + name, mode);
    WriteFileBytes(LogicalPath(base + "/" + name).value() + "\\lock", "");
    WriteFileBytes(LogicalPath(base + "/" + name).value() + "\\BMAabcdef.tmp", "plain");
    return base + "/" + name;
  };
  folder(gone + "-aaaaaa");
  folder("." + gone + "-bbbbbb");
  folder("." + live + "-cccccc");  // being made: no lock held yet
  folder(live + "-dddddd");        // its lock is free: the number was given again
  // The descriptor stays open until after the sweep because closing it would release the lock. A
  // flock belongs to the open file, so even another open in this same process is refused the lock.
  const int held = ::open((folder(live + "-eeeeee") + "/lock").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // Two link cases: a link named like a dead process's folder is kept, while a link inside such a
  // folder goes with it but its target must survive.
  fs::create_symlink(outside, base + "/" + gone + "-ffffff");
  fs::create_symlink(outside + "/keep.txt", folder(gone + "-gggggg") + "/link");
  // These are kept despite the dead number, one for its open mode and the other for a suffix of
  // eight characters instead of six.
  folder(gone + "-hhhhhh", 0755);
  folder(gone + "-iiiiiiii");
  // The sweeping process's own folder stays even though its lock is free.
  folder(std::to_string(::getpid()) + "-jjjjjj");
  WriteFileBytes(LogicalPath(base).value() + "\\notes", "");
  const bool root = ::geteuid() == 0;
  if (root) ::chown(folder(gone + "-kkkkkk").c_str(), 65534, 65534);

  // The four are aaaaaa, the dotted bbbbbb, dddddd and gggggg.
  EXPECT_EQ(TempCopyFolder::SweepDead(base), 4);
  std::vector<std::string> kept = {"." + live + "-cccccc",
                                   gone + "-ffffff",
                                   gone + "-hhhhhh",
                                   gone + "-iiiiiiii",
                                   std::to_string(::getpid()) + "-jjjjjj",
                                   live + "-eeeeee",
                                   "notes"};
  if (root) kept.push_back(gone + "-kkkkkk");
  // Process numbers vary between runs, so the order of names is not known in advance.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Entries(base), kept);
  EXPECT_EQ(Entries(outside), (std::vector<std::string>{"keep.txt"}));
  ::close(held);
}

TEST(TempCopyFolder, TheDefaultBaseIsTheRuntimeFolderOnlyWhenItIsPrivate) {
  test::TestFolder dir;
  const std::string runtime = dir.Native() + "/run", tmp = dir.Native() + "/tmp";
  // The user number keeps users who share one temporary folder apart. TMPDIR is set with a
  // trailing slash below, yet the result must contain a single one.
  const std::string fallback = tmp + "/remont-" + std::to_string(::geteuid());
  struct Case {
    const char* Name;
    mode_t Mode;  // 0: no runtime folder named
    std::string Base;
  };
  const Case cases[] = {
      {"private", 0700, runtime + "/remont"}, {"open to others", 0755, fallback}, {"not set", 0, fallback}};
  const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
  const char* oldTmp = std::getenv("TMPDIR");
  const std::string savedRuntime = oldRuntime ? oldRuntime : "", savedTmp = oldTmp ? oldTmp : "";
  ::setenv("TMPDIR", (tmp + "/").c_str(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.Mode) {
      // The second case reuses the folder from the first, so its mode really changes from 0700 to
      // 0755.
      MakeFolder(runtime, c.Mode);
      ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    } else {
      ::unsetenv("XDG_RUNTIME_DIR");
    }
    EXPECT_EQ(TempCopyFolder::DefaultBase(), c.Base);
  }
  // Here old only tells whether the variable was set, which keeps unset distinct from empty; the
  // text comes from the copy made before setenv.
  auto restore = [](const char* name, const char* old, const std::string& saved) {
    old ? ::setenv(name, saved.c_str(), 1) : ::unsetenv(name);
  };
  restore("XDG_RUNTIME_DIR", oldRuntime, savedRuntime);
  restore("TMPDIR", oldTmp, savedTmp);
}

}  // namespace
}  // namespace remont
