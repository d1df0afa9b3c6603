/*
 * Builds and converts paths written with backslashes and drive letters, in the ANSI code page, for
 * files that live under native UTF-8 paths. The folder getters return a trailing backslash, or
 * empty when the folder has no logical form, so a name can be appended directly. FullPath,
 * JoinPath and PathInside work on the text alone and start from AppDir when given no other base.
 * DiskName, DiskPath and TempFileName go through ResolveNative to the disk, and DiskPath starts
 * from the current directory instead.
 */
#include "support/Paths.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "support/CodePage.h"
#include "support/FileSystem.h"
#include "support/Text.h"

namespace fs = std::filesystem;

namespace remont {
namespace {

std::string LogicalFolder(const fs::path& native) { return AddSlash(LogicalPath(native.string()).value_or("")); }

bool HasDrive(std::string_view name) { return name.size() >= 2 && name[1] == ':'; }

// The parent folder of a folder written without its trailing backslash; a drive's
// root ("C:") and a name without folders stay as they are.
std::string ParentFolder(const std::string& folder) {
  size_t pos = folder.rfind('\\');
  if (pos == std::string::npos) return folder;
  // "C:\docs" gives "C:", and "C:" has no backslash left, so climbing further stops at the drive.
  if (pos == 2 && HasDrive(folder)) return folder.substr(0, 2);
  return folder.substr(0, pos);
}

}  // namespace

namespace {
std::string& AppDirOverride() {
  static std::string dir;
  return dir;
}
}  // namespace

// An empty folder stays empty through AddSlash, which makes AppDir go back to the program's own
// folder.
void SetAppDir(const std::string& logicalFolder) { AppDirOverride() = AddSlash(logicalFolder); }

std::string AppDir() {
  // Tested before the cached value, so an override set after the first call still takes effect.
  if (!AppDirOverride().empty()) return AppDirOverride();
  static const std::string dir = [] {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? LogicalFolder(fs::current_path(ec)) : LogicalFolder(exe.parent_path());
  }();
  return dir;
}

std::string TempDir() {
  std::error_code ec;
  fs::path tmp = fs::temp_directory_path(ec);
  return LogicalFolder(ec ? fs::path("/tmp") : tmp);
}

std::string WindowsDir() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  fs::path base = (data && *data) ? fs::path(data) : fs::path(home && *home ? home : "/tmp") / ".local/share";
  fs::path dir = base / "remont";
  std::error_code ec;
  fs::create_directories(dir, ec);
  return LogicalFolder(dir);
}

std::string AddSlash(std::string_view s) {
  std::string out(s);
  // Empty stays empty: a lone backslash would turn "no folder" into a root.
  if (!out.empty() && out.back() != '\\') out += '\\';
  return out;
}

std::string DropSlash(std::string_view s) {
  if (!s.empty() && s.back() == '\\') s.remove_suffix(1);
  return std::string(s);
}

std::string FullPath(std::string_view name) {
  if (name.empty()) return {};
  if (HasDrive(name)) return std::string(name);
  if (name[0] == '\\') name.remove_prefix(1);
  return AppDir() + std::string(name);
}

std::string JoinPath(std::string_view name, std::string_view base) {
  if (name.empty() || HasDrive(name)) return std::string(name);
  std::string folder = base.empty() ? AppDir() : std::string(base);
  std::string rest(name);
  for (char& c : rest)
    if (c == '/') c = '\\';
  int climbs = 0;
  while (rest.find("..\\") != std::string::npos) {
    CutToken(rest, "..\\");
    ++climbs;
  }
  if (climbs > 0) {
    // ParentFolder needs the trailing backslash gone, or its first step would only remove that.
    // From "C:\docs\ch1\", "..\..\a.htm" climbs to "C:\docs", then "C:", and gives "C:\a.htm".
    folder = DropSlash(AddSlash(folder));
    for (int i = 0; i < climbs; ++i) folder = ParentFolder(folder);
  }
  return AddSlash(folder) + rest;
}

std::string PathInside(std::string_view name, std::string_view folder) {
  std::string rest(name);
  std::replace(rest.begin(), rest.end(), '/', '\\');
  // The closing backslash belongs to the prefix compared below, so "C:\app2\x" does not count as
  // inside "C:\app".
  const std::string base = AddSlash(folder.empty() ? AppDir() : std::string(folder));
  if (HasDrive(rest)) {
    if (AnsiLowerCase(rest.substr(0, base.size())) != AnsiLowerCase(base)) return {};
    rest.erase(0, base.size());
  }
  StringList parts;
  while (!rest.empty()) {
    std::string part = CutToken(rest, "\\");
    if (part.empty() || part == ".") continue;
    if (part != "..")
      parts.push_back(std::move(part));
    else if (parts.empty())
      return {};
    else
      parts.pop_back();
  }
  if (parts.empty()) return {};  // the folder itself is no file
  std::string path = base;
  for (const std::string& part : parts) path += part + "\\";
  path.pop_back();
  return path;
}

std::string ManualPath(std::string_view name) { return PathInside(name, AppDir()); }

std::string StripAppDir(std::string_view path) {
  if (path.find(':') == std::string_view::npos) return std::string(path);
  // Cuts by length without comparing the text, so a path with a colon must lie under AppDir.
  const size_t n = AppDir().size();
  return n >= path.size() ? std::string() : std::string(path.substr(n));
}

std::string DiskName(std::string_view path) {
  std::string native = ResolveNative(path);
  if (!native.empty() && native != "/") {
    std::string name = fs::path(native).lexically_normal().filename().string();
    // A native path ending in a slash has an empty last component; its parent path then ends in
    // the wanted name.
    if (name.empty()) name = fs::path(native).parent_path().filename().string();
    if (auto ansi = Utf8ToAnsi(name)) return *ansi;
  }
  size_t pos = DropSlash(path).rfind('\\');
  return pos == std::string::npos ? DropSlash(path) : DropSlash(path).substr(pos + 1);
}

std::string DiskPath(std::string_view path) {
  std::string absolute(path);
  if (!HasDrive(absolute) && absolute.rfind("\\\\", 0) != 0) {
    std::error_code ec;
    absolute = AddSlash(LogicalPath(fs::current_path(ec).string()).value_or("Z:")) + absolute;
  }
  std::string rest = absolute, first;
  // Server and share stay in the first part, out of reach of "..".
  if (rest.rfind("\\\\", 0) == 0) {  // \\server\share\ forms the first part
    rest.erase(0, 2);
    first = "\\\\" + CutToken(rest, "\\");
    first += "\\" + CutToken(rest, "\\");
  } else {
    first = CutToken(rest, "\\");
  }
  StringList parts;
  while (!rest.empty()) {
    std::string part = CutToken(rest, "\\");
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Unlike in PathInside, a ".." at the root is ignored.
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string result = first;
  // Each part is looked up below the prefix already spelled as on disk, so the order from the root
  // down matters.
  for (const auto& part : parts) result += "\\" + DiskName(result + "\\" + part);
  return parts.empty() && HasDrive(result) && result.size() == 2 ? result + "\\" : result;
}

std::string TempFileName(std::string_view folder, std::string_view prefix) {
  std::string nativeFolder = ResolveNative(folder);
  if (nativeFolder.empty()) return {};
  std::string pattern = (fs::path(nativeFolder) / (AnsiToUtf8(prefix.substr(0, 3)) + "XXXXXX.tmp")).string();
  // Creates the file and writes the chosen name into pattern; 4 is the length of ".tmp". The empty
  // file stays to hold the name, and removing it is left to the caller.
  int fd = mkstemps(pattern.data(), 4);
  if (fd < 0) return {};
  close(fd);
  return LogicalPath(pattern).value_or("");
}

}  // namespace remont
