#include "support/FolderNames.h"

#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "support/CodePage.h"

namespace remont {
namespace {

long long Nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec; }

// Times of change come from a coarse clock, cut to the file system's step, so a change
// made in the step of the one before leaves the time as it was. A time with fractions of
// a second has a step of at most 10 ms (exFAT's); one in whole seconds up to 2 s (FAT's).
bool SettledBefore(const timespec& changed, const timespec& read) {
  const long long step = changed.tv_nsec == 0 ? 2'000'000'000LL : 10'000'000LL;
  return Nanoseconds(changed) + step <= Nanoseconds(read);
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

std::optional<std::string> Folded(const std::string& utf8) {
  auto ansi = Utf8ToAnsi(utf8);
  if (!ansi) return std::nullopt;
  return AnsiLowerCase(*ansi);
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::string FolderNames::Find(const std::string& folder, const std::string& part) {
  struct stat now {};
  if (::stat(folder.c_str(), &now) != 0) return {};
  return Find(folder, now, part);
}

std::string FolderNames::Find(const std::string& folder, const struct stat& now, const std::string& part) {
  const std::lock_guard<std::mutex> hold(Lock);
  const Listing& listing = Current(folder, now);
  if (!listing.Readable) return Exists(folder + "/" + part) ? part : std::string();
  const auto key = Folded(part);
  if (!key) return Exists(folder + "/" + part) ? part : std::string();
  const auto found = listing.ByFolded.find(*key);
  if (found == listing.ByFolded.end()) return {};
  const std::vector<std::string>& names = found->second;
  return std::binary_search(names.begin(), names.end(), part) ? part : names.front();
}

void FolderNames::Forget() {
  const std::lock_guard<std::mutex> hold(Lock);
  Folders.clear();
}

const FolderNames::Listing& FolderNames::Current(const std::string& folder, const struct stat& now) {
  const auto known = Folders.find(folder);
  if (known != Folders.end()) {
    const Listing& listing = known->second;
    if (listing.Settled && SameTime(listing.Changed, now.st_mtim) && listing.Device == now.st_dev &&
        listing.Inode == now.st_ino)
      return listing;
  }
  if (known == Folders.end() && Folders.size() >= kMaxFolders) Folders.clear();
  Listing& listing = Folders[folder];
  listing = Listing{};
  listing.Changed = now.st_mtim;
  listing.Device = now.st_dev;
  listing.Inode = now.st_ino;
  timespec read{};
  clock_gettime(CLOCK_REALTIME_COARSE, &read);
  listing.Settled = SettledBefore(now.st_mtim, read);
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir) return listing;
  listing.Readable = true;
  while (const dirent* entry = readdir(dir.get())) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    const std::string name = entry->d_name;
    // A name the manuals' code page cannot write can never be asked for.
    if (auto key = Folded(name)) listing.ByFolded[*key].push_back(name);
  }
  for (auto& [key, names] : listing.ByFolded) std::sort(names.begin(), names.end());
  return listing;
}

FolderNames& DiskFolderNames() {
  // Never destroyed: objects destroyed at exit still remove files, which clears it.
  static FolderNames& names = *new FolderNames;
  return names;
}

}  // namespace remont
