#include "support/FileSystem.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "support/CodePage.h"
#include "support/FolderNames.h"

namespace fs = std::filesystem;

namespace remont {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The logical path after "Z:", split into its non-empty parts.
std::optional<std::vector<std::string>> LogicalParts(std::string_view logical) {
  if (logical.size() < 2 || logical[1] != ':' || (logical[0] != 'Z' && logical[0] != 'z')) return std::nullopt;
  if (logical.size() > 2 && !IsSeparator(logical[2])) return std::nullopt;  // "Z:x" is drive-relative
  std::vector<std::string> parts;
  std::string part;
  // Runs one step past the end so that the last part is stored too. Empty parts are dropped:
  // "Z:\opt\\x.dat" gives "opt" and "x.dat", and "Z:" alone gives an empty list, which is the root
  // and not a failure.
  for (size_t i = 2; i <= logical.size(); ++i) {
    if (i == logical.size() || IsSeparator(logical[i])) {
      if (!part.empty()) parts.push_back(AnsiToUtf8(part));
      part.clear();
    } else {
      part += logical[i];
    }
  }
  return parts;
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

bool IsDotPart(const std::string& part) { return part == "." || part == ".."; }

std::string JoinedParts(const std::vector<std::string>& parts, size_t count) {
  std::string path;
  for (size_t i = 0; i < count; ++i) path += "/" + parts[i];
  return path.empty() ? "/" : path;
}

// How many leading parts, up to most of them, name something that exists as written, and the
// state of what they name. Searched from the end: a name's folder is most often there.
size_t PartsFoundAsWritten(const std::vector<std::string>& parts, size_t most, struct stat& found) {
  size_t count = most;
  while (::stat(JoinedParts(parts, count).c_str(), &found) != 0)
    if (count-- == 0) return 0;
  return count;
}

std::string ChildPath(const std::string& folder, const std::string& name) {
  return folder == "/" ? folder + name : folder + "/" + name;
}

struct FoundFolder {
  std::string Native;
  struct stat State {};
};

// The folders found while a batch of look-ups lasts, by their parts as written, with
// those that are not there.
struct BatchFolders {
  int Depth = 0;
  std::unordered_map<std::string, std::optional<FoundFolder>> Found;
};

thread_local BatchFolders batchFolders;

// The folder named by the first count parts: as written when it is there, else by case in
// the folder above it.
const std::optional<FoundFolder>& FolderInBatch(const std::vector<std::string>& parts, size_t count) {
  std::string written = JoinedParts(parts, count);
  const auto known = batchFolders.Found.find(written);
  if (known != batchFolders.Found.end()) return known->second;
  std::optional<FoundFolder> found;
  struct stat state {};
  if (::stat(written.c_str(), &state) == 0) {
    found = FoundFolder{written, state};
  } else if (count > 0) {
    // The map's elements stay where they are while it grows.
    const std::optional<FoundFolder>& above = FolderInBatch(parts, count - 1);
    const std::string match = above ? DiskFolderNames().Find(above->Native, above->State, parts[count - 1]) : "";
    if (!match.empty()) {
      std::string native = ChildPath(above->Native, match);
      if (::stat(native.c_str(), &state) == 0) found = FoundFolder{std::move(native), state};
    }
  }
  return batchFolders.Found[std::move(written)] = std::move(found);
}

std::string ResolveInBatch(const std::vector<std::string>& parts) {
  const std::optional<FoundFolder>& folder = FolderInBatch(parts, parts.size() - 1);
  if (!folder) return {};
  const std::string match = DiskFolderNames().Find(folder->Native, folder->State, parts.back());
  return match.empty() ? std::string() : ChildPath(folder->Native, match);
}

// A folder on a server may keep its time by another clock than ours, so what we change
// drops every reading.
void ForgetFolders() {
  DiskFolderNames().Forget();
  batchFolders.Found.clear();
}

// Native target for writing: an existing file, or the resolved folder and the new name.
std::string NativeForWrite(std::string_view logical) {
  // An existing file is looked for first, so writing "X.DAT" replaces an existing "x.dat" instead
  // of putting a second file beside it.
  std::string existing = ResolveNative(logical);
  if (!existing.empty()) return existing;
  auto parts = LogicalParts(logical);
  if (!parts || parts->empty()) return {};
  std::string folder = "Z:";
  // Rebuilds the folder as a logical path so that ResolveNative can match its case too. The
  // dereference holds because the parts came from AnsiToUtf8 and convert back.
  for (size_t i = 0; i + 1 < parts->size(); ++i) folder += "\\" + *Utf8ToAnsi((*parts)[i]);
  std::string nativeFolder = ResolveNative(folder);
  // A missing folder is not created; the write fails.
  if (nativeFolder.empty()) return {};
  return (fs::path(nativeFolder) / parts->back()).string();
}

}  // namespace

std::string NativePath(std::string_view logical) {
  auto parts = LogicalParts(logical);
  if (!parts) return {};
  std::string native;
  for (const auto& p : *parts) native += "/" + p;
  // "Z:" and "Z:\" both become "/", and "Z:\opt\" keeps its final slash as "/opt/".
  if (native.empty() || (logical.size() > 2 && IsSeparator(logical.back()))) native += "/";
  return native;
}

std::string ShownName(std::string_view logical) {
  const std::string native = NativePath(logical);
  if (native.empty()) return std::string(logical);
  return Utf8ToAnsi(native).value_or(std::string(logical));
}

std::optional<std::string> LogicalPath(std::string_view native) {
  std::error_code ec;
  // A relative name is completed from the process's current folder. The normalizing below removes
  // "." and ".." by text alone, without following links.
  fs::path p = fs::absolute(fs::path(native), ec);
  if (ec) return std::nullopt;
  auto ansi = Utf8ToAnsi(p.lexically_normal().string());
  if (!ansi) return std::nullopt;
  std::string logical = "Z:";
  for (char c : *ansi) logical += (c == '/') ? '\\' : c;
  // The length test keeps the backslash of the root "Z:\", while "Z:\opt\" becomes "Z:\opt".
  if (logical.size() > 3 && logical.back() == '\\') logical.pop_back();
  return logical;
}

std::string ResolveNative(std::string_view logical) {
  std::string native = NativePath(logical);
  if (native.empty()) return {};
  const auto parts = LogicalParts(logical);
  // "." and ".." apply to the folder found so far, so such a name is walked from the root.
  const bool dotted = std::any_of(parts->begin(), parts->end(), IsDotPart);
  if (batchFolders.Depth > 0 && !parts->empty() && !dotted && native.back() != '/') return ResolveInBatch(*parts);
  if (Exists(native)) return native;
  if (parts->empty()) return {};
  struct stat state {};
  // The whole name is not there as written.
  const size_t found = PartsFoundAsWritten(*parts, dotted ? 0 : parts->size() - 1, state);
  fs::path current = JoinedParts(*parts, found);
  for (size_t i = found; i < parts->size(); ++i) {
    const std::string& part = (*parts)[i];
    if (IsDotPart(part)) {
      current = (current / part).lexically_normal();
      continue;
    }
    // Only the first folder's state is known: the one the search above ended at.
    std::string match = i == found ? DiskFolderNames().Find(current.string(), state, part)
                                   : DiskFolderNames().Find(current.string(), part);
    if (match.empty()) return {};
    current /= match;
  }
  return current.string();
}

bool FileExists(std::string_view logical) {
  std::string native = ResolveNative(logical);
  std::error_code ec;
  return !native.empty() && fs::is_regular_file(native, ec);
}

bool DirectoryExists(std::string_view logical) {
  std::string native = ResolveNative(logical);
  std::error_code ec;
  return !native.empty() && fs::is_directory(native, ec);
}

bool ReadFileBytes(std::string_view logical, std::string& out) {
  std::string native = ResolveNative(logical);
  std::error_code ec;
  // Opening a folder as a stream can succeed on Linux, so folders are refused here.
  if (native.empty() || !fs::is_regular_file(native, ec)) return false;
  std::ifstream in(native, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0) return false;
  std::string data(static_cast<size_t>(size), '\0');
  in.seekg(0);
  in.read(data.data(), size);
  // Catches a file that became shorter after its size was taken.
  if (in.gcount() != size) return false;
  // out changes only after a complete read; on failure the caller's old content stays.
  out.swap(data);
  return true;
}

bool WriteFileBytes(std::string_view logical, std::string_view bytes) {
  std::string native = NativeForWrite(logical);
  if (native.empty()) return false;
  ForgetFolders();
  std::ofstream out(native, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bool(out.flush());
}

bool RemoveFile(std::string_view logical) {
  std::string native = ResolveNative(logical);
  std::error_code ec;
  ForgetFolders();
  return !native.empty() && fs::is_regular_file(native, ec) && fs::remove(native, ec);
}

DiskLookUpBatch::DiskLookUpBatch() { ++batchFolders.Depth; }

DiskLookUpBatch::~DiskLookUpBatch() {
  if (--batchFolders.Depth == 0) batchFolders.Found.clear();
}

}  // namespace remont
