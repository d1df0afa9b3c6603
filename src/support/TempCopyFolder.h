#pragma once
// The folder that holds this process's plain copies of resources: one folder per process
// ("<pid>-XXXXXX", mode 0700) inside a folder of the user alone, locked for as long as
// the process lives, so the copies of a process that was killed can be told and removed
// by the next start. Names here are native.
#include <string>

namespace remont {

class TempCopyFolder {
 public:
  // base: the user's folder for the process folders; made with mode 0700 when missing.
  explicit TempCopyFolder(std::string base);
  // Removes the process folder and what it holds.
  ~TempCopyFolder();
  TempCopyFolder(const TempCopyFolder&) = delete;
  TempCopyFolder& operator=(const TempCopyFolder&) = delete;

  // Checks the base (a folder, not a link, the user's own, nobody else may enter it),
  // sweeps the folders of processes that are gone, then makes this process's folder.
  // False, with no folder, when the base cannot be trusted or the folder not made.
  bool Open();
  // Empty until Open succeeds and after Close.
  const std::string& Folder() const { return Own; }
  // Removes the process folder with everything in it, and the base when it is empty.
  void Close();

  // $XDG_RUNTIME_DIR/remont when the runtime folder is the user's alone, otherwise
  // remont-<uid> in the temporary folder ($TMPDIR, else /tmp).
  static std::string DefaultBase();
  // Removes the folders in base whose process is gone; returns how many went. Links,
  // other users' entries and names of another form are left alone.
  static int SweepDead(const std::string& base);

 private:
  std::string Base;
  std::string Own;
  int LockFd = -1;
};

// This process's folder on DefaultBase, opened on first use and closed at exit.
TempCopyFolder& ProcessTempCopies();
// Its logical name with a trailing backslash; empty when there is no safe folder.
std::string TempCopyDir();

}  // namespace remont
