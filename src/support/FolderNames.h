#pragma once
// The entries of native folders by their names folded to one case, so that a name the
// manual writes in another case is found without reading the folder for each look-up.
// A folder is read again once its time of change, device or inode is not what it was
// when it was read, and while that time is too recent to tell a later change from it.
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace remont {

class FolderNames {
 public:
  // Past this many folders all are dropped, so a manual of many folders keeps no more.
  static constexpr std::size_t kMaxFolders = 1024;

  // The entry of folder (a native path) named part, or else the least of those whose
  // names equal it ignoring case; empty when there is none or the folder is gone.
  std::string Find(const std::string& folder, const std::string& part);
  // The same for a folder whose state the caller has just read.
  std::string Find(const std::string& folder, const struct stat& now, const std::string& part);
  // Every folder is read again at its next look-up.
  void Forget();

 private:
  struct Listing {
    timespec Changed{};
    dev_t Device = 0;
    ino_t Inode = 0;
    // Read long enough after its last change that a later one shows in its time.
    bool Settled = false;
    // False when the folder may be searched but not read: names are then tried as given.
    bool Readable = false;
    // Sorted names of the entries, by their folded name.
    std::unordered_map<std::string, std::vector<std::string>> ByFolded;
  };

  const Listing& Current(const std::string& folder, const struct stat& now);

  std::mutex Lock;
  std::unordered_map<std::string, Listing> Folders;
};

// The cache every disk look-up of the process shares.
FolderNames& DiskFolderNames();

}  // namespace remont
