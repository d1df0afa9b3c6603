// bma: packs a folder into a resource archive and looks into archives.
// Paths on the command line and messages on the terminal are UTF-8; names inside the
// archive are code page 1251.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "archive/DatPack.h"
#include "archive/DatWriter.h"
#include "support/CodePage.h"
#include "support/FileSystem.h"
#include "support/UserPrompts.h"

namespace fs = std::filesystem;

namespace remont {
namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

constexpr const char* kUsageText = R"(usage: bma pack FOLDER ARCHIVE [--scramble PATTERN]...
       bma list ARCHIVE
       bma cat ARCHIVE NAME
       bma extract ARCHIVE FOLDER
       bma verify ARCHIVE

pack     Stores every file under FOLDER in a new ARCHIVE. Each name is stored
         relative to FOLDER, lower-cased, in code page 1251, with "\" between
         folders. A file name that code page 1251 cannot hold, or two files that
         would be stored under one name, stop the pack and nothing is written.
         --scramble PATTERN  stores the entries whose name matches PATTERN
         scrambled. PATTERN is a wildcard matched against the stored name,
         ignoring case: "*" any run of characters (folder separators included),
         "?" one character, "\" or "/" between folders; e.g. "*.htm", "html\*".
         Quote it for the shell. May be given several times.
list     One line per entry, in directory order: name, size, offset, scrambled
         (yes/no), separated by tabs.
cat      Writes the bytes of entry NAME, unscrambled, to standard output. NAME is
         looked up as the viewer does (case ignored, "\" between folders).
extract  Writes every entry as a file under FOLDER. An entry whose name is
         absolute, has a drive letter or climbs with ".." is refused; the others
         are still extracted. Of entries with the same name the last one wins,
         as in the viewer.
verify   Checks that every entry lies inside the file.

Exit status: 0 success; 1 a damaged or missing archive, a refused, missing or
damaged entry, or a file that cannot be read or written; 2 wrong usage.
)";

void Error(const std::string& utf8) { std::cerr << "bma: " << utf8 << '\n'; }

// The archive reader's messages go to the terminal.
class StderrPrompts : public UserPrompts {
 public:
  void ShowMessage(const std::string& text) override { Error(AnsiToUtf8(text)); }
  void ShowError(const std::string& title, const std::string& text) override {
    Error(AnsiToUtf8(title) + ": " + AnsiToUtf8(text));
  }
  std::string AskOpenFile(const std::string&) override { return {}; }
  std::string AskSaveFile(const std::string&, const std::string&) override { return {}; }
};

std::optional<std::string> ReadNativeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool WriteNativeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

// Opens the archive named on the command line; the reader reports what is wrong.
bool OpenArchive(TDatPack& pack, const std::string& native) {
  std::error_code ec;
  if (!fs::is_regular_file(native, ec)) {
    Error(native + ": no such archive");
    return false;
  }
  const auto logical = LogicalPath(native);
  if (!logical || !pack.OpenArchive(*logical)) {
    Error(native + ": cannot read the archive");
    return false;
  }
  return true;
}

std::string DisplayName(const std::string& entryName) { return "\"" + AnsiToUtf8(entryName) + "\""; }

// ---- pack

struct PackFile {
  fs::path Source;
  std::string Name;  // stored form
};

// Every file under folder with its stored name; empty optional after reporting errors.
std::optional<std::vector<PackFile>> CollectFiles(const fs::path& folder, const fs::path& skip) {
  std::vector<PackFile> files;
  std::map<std::string, fs::path> byName;
  bool ok = true;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc) || fs::weakly_canonical(it->path(), fileEc) == skip) continue;
    const std::string relative = it->path().lexically_relative(folder).generic_string();
    const auto ansi = Utf8ToAnsi(relative);
    if (!ansi) {
      Error(relative + ": the name cannot be written in code page 1251");
      ok = false;
      continue;
    }
    const std::string name = StoredEntryName(*ansi);
    if (name.size() > 255) {
      Error(relative + ": the name is longer than 255 bytes");
      ok = false;
      continue;
    }
    const auto [other, fresh] = byName.emplace(name, it->path());
    if (!fresh) {
      Error(relative + " and " + other->second.lexically_relative(folder).generic_string() +
            " would both be stored as " + DisplayName(name));
      ok = false;
      continue;
    }
    files.push_back({it->path(), name});
  }
  if (ec) {
    Error(folder.string() + ": " + ec.message());
    return std::nullopt;
  }
  if (!ok) return std::nullopt;
  std::sort(files.begin(), files.end(), [](const PackFile& a, const PackFile& b) { return a.Name < b.Name; });
  return files;
}

bool Scrambled(const std::string& name, const std::vector<std::string>& patterns) {
  return std::any_of(patterns.begin(), patterns.end(), [&](const std::string& p) { return NameMatches(p, name); });
}

// Writes the archive to a temporary file beside it and renames that at the end, so a
// failure leaves no half-written archive.
bool WriteArchive(const fs::path& archive, const std::vector<PackFile>& files,
                  const std::vector<std::string>& patterns, int& scrambledCount) {
  std::string temp = archive.string() + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    Error(archive.string() + ": cannot create a file beside it");
    return false;
  }
  // mkstemp makes the file private; an archive gets the usual permissions.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  close(fd);
  try {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    DatWriter writer(out);
    for (const auto& file : files) {
      const auto bytes = ReadNativeFile(file.Source);
      if (!bytes) throw ArchiveWriteError(file.Source.string() + ": cannot read the file");
      const bool scramble = Scrambled(file.Name, patterns);
      scrambledCount += scramble ? 1 : 0;
      writer.Add(file.Name, *bytes, scramble ? 1 : 0);
    }
    writer.Finish();
    out.close();
    if (!out) throw ArchiveWriteError(archive.string() + ": write failed");
    fs::rename(temp, archive);
    return true;
  } catch (const std::exception& e) {
    Error(e.what());
  }
  std::error_code ec;
  fs::remove(temp, ec);
  return false;
}

int Pack(const std::vector<std::string>& args) {
  std::vector<std::string> positional, patterns;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--scramble") {
      positional.push_back(args[i]);
      continue;
    }
    if (i + 1 == args.size()) return kUsage;
    const auto pattern = Utf8ToAnsi(args[++i]);
    if (!pattern) {
      Error(args[i] + ": the pattern cannot be written in code page 1251");
      return kFailed;
    }
    patterns.push_back(*pattern);
  }
  if (positional.size() != 2) return kUsage;
  const fs::path folder = positional[0], archive = fs::absolute(positional[1]);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    Error(folder.string() + ": no such folder");
    return kFailed;
  }
  const auto files = CollectFiles(folder, fs::weakly_canonical(archive));
  if (!files) {
    Error("nothing written");
    return kFailed;
  }
  int scrambled = 0;
  if (!WriteArchive(archive, *files, patterns, scrambled)) return kFailed;
  std::cout << "packed " << files->size() << " files (" << scrambled << " scrambled) into " << archive.string()
            << '\n';
  return kOk;
}

// ---- list, cat, verify

// Entry by entry from the directory: records of every entry at once would take many times
// the directory's size.
int List(TDatPack& pack) {
  for (int i = 0; i < pack.EntryCount; ++i) {
    const archive::EntryView e = pack.Entry(i);
    std::cout << AnsiToUtf8(std::string(e.Name)) << '\t' << e.Size << '\t' << e.Offset << '\t'
              << (e.Scrambled == 1 ? "yes" : "no") << '\n';
  }
  return kOk;
}

int Cat(TDatPack& pack, const std::string& nameUtf8) {
  const auto name = Utf8ToAnsi(nameUtf8);
  const int index = name ? pack.FindEntry(*name) : -1;
  if (index < 0) {
    Error(nameUtf8 + ": no such entry");
    return kFailed;
  }
  std::string bytes;
  const bool complete = pack.ReadEntryData(bytes, index);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
  if (!complete) {
    Error(nameUtf8 + ": the entry reaches past the end of the archive");
    return kFailed;
  }
  return kOk;
}

bool InsideFile(const archive::EntryView& e, std::int64_t fileLength) {
  return e.Offset >= 0 && e.Size >= 0 && std::int64_t(e.Offset) + e.Size <= fileLength;
}

int Verify(TDatPack& pack) {
  int bad = 0;
  for (int i = 0; i < pack.EntryCount; ++i) {
    const archive::EntryView e = pack.Entry(i);
    if (InsideFile(e, pack.FileLength())) continue;
    Error(DisplayName(std::string(e.Name)) + ": " + std::to_string(e.Size) + " bytes at offset " + std::to_string(e.Offset) +
          " lie outside the file of " + std::to_string(pack.FileLength()) + " bytes");
    ++bad;
  }
  if (bad > 0) {
    Error(std::to_string(bad) + " of " + std::to_string(pack.EntryCount) + " entries are damaged");
    return kFailed;
  }
  std::cout << "ok: " << pack.EntryCount << " entries\n";
  return kOk;
}

// ---- extract

// The relative path an entry is written to, or the reason it is refused.
std::optional<fs::path> SafeRelativePath(const std::string& name, std::string& reason) {
  if (name.find('\0') != std::string::npos) {
    reason = "the name holds a zero byte";
    return std::nullopt;
  }
  if (name.size() >= 2 && name[1] == ':') {
    reason = "the name has a drive letter";
    return std::nullopt;
  }
  if (!name.empty() && (name[0] == '\\' || name[0] == '/')) {
    reason = "the name is absolute";
    return std::nullopt;
  }
  fs::path relative;
  std::string part;
  for (std::size_t i = 0; i <= name.size(); ++i) {
    if (i < name.size() && name[i] != '\\' && name[i] != '/') {
      part += name[i];
      continue;
    }
    if (part == "..") {
      reason = "the name climbs out of the folder with \"..\"";
      return std::nullopt;
    }
    if (!part.empty() && part != ".") relative /= AnsiToUtf8(part);
    part.clear();
  }
  if (relative.empty()) {
    reason = "the name is empty";
    return std::nullopt;
  }
  return relative;
}

bool ExtractEntry(TDatPack& pack, int index, const fs::path& folder) {
  const TData& e = pack.Entries()[static_cast<std::size_t>(index)];
  std::string reason;
  const auto relative = SafeRelativePath(e.EntryName, reason);
  if (!relative) {
    Error("refused entry " + DisplayName(e.EntryName) + ": " + reason);
    return false;
  }
  std::string bytes;
  if (!pack.ReadEntryData(bytes, index)) {
    Error(DisplayName(e.EntryName) + ": the entry reaches past the end of the archive; not extracted");
    return false;
  }
  const fs::path target = folder / *relative;
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec || !WriteNativeFile(target, bytes)) {
    Error(target.string() + ": cannot write the file");
    return false;
  }
  return true;
}

int Extract(TDatPack& pack, const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    Error(folder.string() + ": cannot make the folder");
    return kFailed;
  }
  int failed = 0;
  for (int i = 0; i < static_cast<int>(pack.Entries().size()); ++i) failed += ExtractEntry(pack, i, folder) ? 0 : 1;
  std::cout << "extracted " << pack.Entries().size() - std::size_t(failed) << " of " << pack.Entries().size()
            << " entries\n";
  return failed == 0 ? kOk : kFailed;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty()) return kUsage;
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "pack") return Pack(rest);
  const std::size_t want = command == "list" || command == "verify" ? 1 : command == "cat" || command == "extract" ? 2 : 0;
  if (want == 0 || rest.size() != want) return kUsage;
  StderrPrompts prompts;
  TDatPack pack(prompts);
  if (!OpenArchive(pack, rest[0])) return kFailed;
  if (command == "list") return List(pack);
  if (command == "verify") return Verify(pack);
  if (command == "cat") return Cat(pack, rest[1]);
  return Extract(pack, rest[1]);
}

}  // namespace
}  // namespace remont

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    std::cout << remont::kUsageText;
    return remont::kOk;
  }
  const int status = remont::Run(args);
  if (status == remont::kUsage) std::cerr << remont::kUsageText;
  return status;
}
