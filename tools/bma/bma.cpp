// bma: packs a folder into a resource archive and looks into archives.
// Paths on the command line and messages on the terminal are UTF-8; names inside the
// archive are code page 1251.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "WordSearchTool.h"
#include "archive/ArchiveReader.h"
#include "archive/DatWriter.h"
#include "search/SearchIndex.h"
#include "support/CodePage.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "support/UserPrompts.h"

#ifdef REMONT_BMA_CHECK
#include <QApplication>

#include "AuthorsReference.h"
#include "FurtherChecks.h"
#include "interpreter/CommandTable.h"
#include "interpreter/ManualCheck.h"
#include "interpreter/ObjectFactory.h"
#include "interpreter/ScreenFitCheck.h"
#include "shell/ProgramScreens.h"
#endif

namespace fs = std::filesystem;

namespace remont {
namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
// Returned without a message by the commands: main prints the usage text when it sees this status.
constexpr int kUsage = 2;

constexpr const char* kUsageText = R"(usage: bma pack FOLDER ARCHIVE [--scramble PATTERN]...
       bma list ARCHIVE
       bma cat ARCHIVE NAME
       bma extract ARCHIVE FOLDER
       bma verify ARCHIVE
       bma index FOLDER|ARCHIVE [--contents NAME] [--output FILE] [--words FILE]
       bma search FOLDER|ARCHIVE QUERY
       bma check FOLDER|ARCHIVE [--beside FOLDER]
       bma keys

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
         are still extracted. A symbolic link that stands in FOLDER already is
         never followed: an entry that would be written through one is refused.
         Of entries with the same name the last one wins, as in the viewer.
verify   Checks that every entry lies inside the file.
index    Writes a search index ("file.ind"): one line per HTML page (.htm,
         .html), its name, "#:#" and its title (the title element, else the
         first heading, else the file name). With --contents, the pages of that
         contents list in its order; otherwise every page in name order. To
         standard output, or to FILE with --output. A page the contents list
         names but the manual lacks is reported and left out (status 1).
         --words FILE  also writes the search index of words ("words.idx" in
         the manual, stored scrambled like the pages): each word's base forms
         with the pages and positions that hold them, for the search window's
         "word_search". Progress goes to the terminal.
search   Prints the results of QUERY as the search window lists them, one a
         line. With "word_search" on in struct_search.txt: ranked, caption,
         number of hits and snippet separated by tabs, the words found in
         [brackets], from "words.idx" or, without it, from every page of
         "file.ind". Otherwise the captions of the pages that hold the phrase.
check    Builds every structure file as the viewer would and prints one line
         for each fault: "file: [section] key: error: message" (or
         "warning:"). Errors are what the viewer would reject or never find;
         warnings what it passes over in silence (a key no type knows, an
         object that is never made). Files the viewer reads from disk are
         looked for beside the archive, in the checked folder itself, or, with
         --beside, in FOLDER (where the program and its archive will stand).
         A "words.idx" that no longer matches "file.ind" or its pages is an
         error. Status 1 when there is an error.
keys     Prints the authors' reference in Markdown: every object type with the
         keys it takes and what their values name, and every command, read
         from the viewer's own tables (docs/authors-reference.md is its output).

Exit status: 0 success; 1 a damaged or missing archive, a refused, missing or
damaged entry, a file that cannot be read or written, or a manual with errors;
2 wrong usage.
)";

// Expects UTF-8. Entry names and the archive reader's texts are in code page 1251 and have to be
// converted by the caller, for names through DisplayName.
void Error(const std::string& utf8) { std::cerr << "bma: " << utf8 << '\n'; }

// The archive reader's messages go to the terminal.
class StderrPrompts : public UserPrompts {
 public:
  // There is no dialog to show, so a question for a file is answered with an empty name.
  std::string AskOpenFile(const std::string&) override { return {}; }
  std::string AskSaveFile(const std::string&, const std::string&) override { return {}; }

 protected:
  // Every message is written: nobody is there to end a flood.
  bool PresentMessage(const std::string& text, bool) override {
    Error(AnsiToUtf8(text));
    return false;
  }
  bool PresentError(const std::string& title, const std::string& text, bool) override {
    Error(AnsiToUtf8(title) + ": " + AnsiToUtf8(text));
    return false;
  }
};

// In one read of the file's size: an index reads every page of a large manual.
std::optional<std::string> ReadNativeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size >= 0) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (in.seekg(0).read(bytes.data(), size)) return bytes;
    return std::nullopt;
  }
  in.clear();
  in.seekg(0);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Opens the archive named on the command line; the reader reports what is wrong.
bool OpenArchive(ArchiveReader& pack, const std::string& native) {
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

// A name for the terminal: control characters (an escape sequence, a line break) are
// written as \xHH, so that a name can neither drive the terminal nor split a line.
std::string Printable(const std::string& entryName) {
  std::string out;
  for (const char c : AnsiToUtf8(entryName)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      out += c;
      continue;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
  }
  return out;
}

std::string DisplayName(const std::string& entryName) { return "\"" + Printable(entryName) + "\""; }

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
    // A path made canonical costs a call per folder of it: only an archive to skip asks.
    if (!it->is_regular_file(fileEc) || (!skip.empty() && fs::weakly_canonical(it->path(), fileEc) == skip)) continue;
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
  // One matching pattern is enough, and without patterns nothing is scrambled.
  return std::any_of(patterns.begin(), patterns.end(), [&](const std::string& p) { return NameMatches(p, name); });
}

// Writes the archive to a temporary file beside it and renames that at the end, so a
// failure leaves no half-written archive.
bool WriteArchive(const fs::path& archive, const std::vector<PackFile>& files, const std::vector<std::string>& patterns,
                  int& scrambledCount) {
  // The file is made in the archive's own folder so that the final rename stays within one file
  // system. mkstemp writes the chosen name over the X's, so temp holds the real path from here on.
  std::string temp = archive.string() + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    Error(archive.string() + ": cannot create a file beside it");
    return false;
  }
  // mkstemp makes the file private; an archive gets the usual permissions.
  const mode_t mask = umask(0);
  umask(mask);
  // With the common mask 022 this gives 0666 & ~022 = 0644.
  fchmod(fd, 0666 & ~mask);
  // The descriptor has done its work: the stream below opens the file again by name.
  close(fd);
  try {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    DatWriter writer(out);
    for (const auto& file : files) {
      const auto bytes = ReadNativeFile(file.Source);
      // Thrown, not returned, so that this failure also passes through the removal of the
      // temporary file at the end.
      if (!bytes) throw ArchiveWriteError(file.Source.string() + ": cannot read the file");
      const bool scramble = Scrambled(file.Name, patterns);
      scrambledCount += scramble ? 1 : 0;
      writer.Add(file.Name, *bytes, scramble ? 1 : 0);
    }
    writer.Finish();
    // Closed before the test because buffered bytes may reach the disk only now, and a full disk
    // would show up here. The rename must not happen before this check.
    out.close();
    if (!out) throw ArchiveWriteError(archive.string() + ": write failed");
    // Replaces an archive that is already there. Until this step the old one has not been touched.
    fs::rename(temp, archive);
    return true;
  } catch (const std::exception& e) {
    Error(e.what());
  }
  // Reached only after an exception. The error code keeps a failed removal from throwing in its
  // turn.
  std::error_code ec;
  fs::remove(temp, ec);
  return false;
}

// Options may stand before, between or after the two paths. Wrong arguments give kUsage without a
// message, while a failure of the work itself is reported here or further down and gives kFailed.
int Pack(const std::vector<std::string>& args) {
  std::vector<std::string> positional, patterns;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--scramble") {
      positional.push_back(args[i]);
      continue;
    }
    if (i + 1 == args.size()) return kUsage;
    // Converted because patterns are matched against stored names, which are in code page 1251.
    // The index moves on to the pattern, so the message below names the pattern and not the
    // option.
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
  // The weak form also accepts an archive that does not exist yet, which is the usual case.
  // CollectFiles puts its paths in the same form before comparing.
  const auto files = CollectFiles(folder, fs::weakly_canonical(archive));
  if (!files) {
    Error("nothing written");
    return kFailed;
  }
  int scrambled = 0;
  if (!WriteArchive(archive, *files, patterns, scrambled)) return kFailed;
  std::cout << "packed " << files->size() << " files (" << scrambled << " scrambled) into " << archive.string() << '\n';
  return kOk;
}

// ---- list, cat, verify

// Entry by entry from the directory: records of every entry at once would take many times
// the directory's size.
int List(ArchiveReader& pack) {
  for (int i = 0; i < pack.EntryCount; ++i) {
    const archive::EntryView e = pack.Entry(i);
    std::cout << Printable(std::string(e.Name)) << '\t' << e.Size << '\t' << e.Offset << '\t'
              << (e.Scrambled == 1 ? "yes" : "no") << '\n';
  }
  return kOk;
}

int Cat(ArchiveReader& pack, const std::string& nameUtf8) {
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
  // An entry may end exactly at the end of the file: offset 90 and size 10 fit into 100 bytes. The
  // sum is taken in 64 bits, since 2,000,000,000 + 2,000,000,000 would not fit into 32.
  return e.Offset >= 0 && e.Size >= 0 && std::int64_t(e.Offset) + e.Size <= fileLength;
}

int Verify(ArchiveReader& pack) {
  int bad = 0;
  for (int i = 0; i < pack.EntryCount; ++i) {
    const archive::EntryView e = pack.Entry(i);
    if (InsideFile(e, pack.FileLength())) continue;
    Error(DisplayName(std::string(e.Name)) + ": " + std::to_string(e.Size) + " bytes at offset " +
          std::to_string(e.Offset) + " lie outside the file of " + std::to_string(pack.FileLength()) + " bytes");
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
  // The path later goes to system calls as a C string, which would end at the zero byte and so
  // name another file.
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
  // Runs one step past the last character so that the final part is closed like the others.
  // ".\html\a.htm" gives the parts ".", "html" and "a.htm", and the result html/a.htm.
  for (std::size_t i = 0; i <= name.size(); ++i) {
    if (i < name.size() && name[i] != '\\' && name[i] != '/') {
      part += name[i];
      continue;
    }
    // Refused wherever it stands, even in "a\..\b", which would end up inside the folder again.
    if (part == "..") {
      reason = "the name climbs out of the folder with \"..\"";
      return std::nullopt;
    }
    // Empty parts from doubled separators and "." are dropped. Each part is converted after the
    // split, which works on the stored bytes.
    if (!part.empty() && part != ".") relative /= AnsiToUtf8(part);
    part.clear();
  }
  // Left empty by an empty name or by one made of dots and separators, such as ".\.".
  if (relative.empty()) {
    reason = "the name is empty";
    return std::nullopt;
  }
  return relative;
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  // A negative value stands for no open descriptor, so a failed open can be stored and tested
  // here. Copying is forbidden because two owners would close the same number twice.
  int Fd;
  explicit Descriptor(int fd) : Fd(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Reset(-1); }
  // Closes what is held before taking over the new descriptor; -1 closes without a successor.
  void Reset(int fd) {
    if (Fd >= 0) close(Fd);
    Fd = fd;
  }
};

constexpr const char* kNotARegularFile = "something other than a file stands there; not extracted";

// Why a name under the folder could not be opened; a link in the way says so.
std::string OpenFailure(int error) {
  // With O_NOFOLLOW a link as the last name gives ELOOP. Where a folder is demanded, a link or a
  // plain file can give ENOTDIR, so both get one message.
  if (error == ELOOP || error == ENOTDIR) return "a symbolic link or a file stands in the way; not extracted";
  return std::string("cannot write the file: ") + std::strerror(error);
}

// write may take less than it was offered, so the loop goes on from the byte it reached, and a
// call interrupted by a signal is repeated. Empty data succeeds without a write. On failure errno
// is left for the caller to report.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes bytes to folder/relative, making the folders on the way. Every name under the
// folder is opened without following a symbolic link, so an archive cannot write through
// a link that stands there already (or that another process puts there meanwhile).
bool WriteUnderFolder(const fs::path& folder, const fs::path& relative, const std::string& bytes,
                      std::string& failure) {
  Descriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Fd < 0) {
    failure = OpenFailure(errno);
    return false;
  }
  const fs::path leaf = relative.filename();
  for (const fs::path& part : relative.parent_path()) {
    if (mkdirat(dir.Fd, part.c_str(), 0777) != 0 && errno != EEXIST) {
      failure = OpenFailure(errno);
      return false;
    }
    const int next = openat(dir.Fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) {
      failure = OpenFailure(errno);
      return false;
    }
    dir.Reset(next);
  }
  // Only a regular file is written over: a FIFO would block the open for ever, a device
  // would take the bytes. Looked at before the open and again on what was opened.
  struct stat st {};
  if (fstatat(dir.Fd, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
    failure = kNotARegularFile;
    return false;
  }
  Descriptor file(
      openat(dir.Fd, leaf.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
  if (file.Fd < 0) {
    failure = errno == ENXIO ? kNotARegularFile : OpenFailure(errno);
    return false;
  }
  if (fstat(file.Fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    failure = kNotARegularFile;
    return false;
  }
  if (!WriteAll(file.Fd, bytes)) {
    failure = std::string("cannot write the file: ") + std::strerror(errno);
    return false;
  }
  return true;
}

bool ExtractEntry(ArchiveReader& pack, int index, const fs::path& folder) {
  const std::string name(pack.Entry(index).Name);
  std::string reason;
  const auto relative = SafeRelativePath(name, reason);
  if (!relative) {
    Error("refused entry " + DisplayName(name) + ": " + reason);
    return false;
  }
  std::string bytes;
  if (!pack.ReadEntryData(bytes, index)) {
    Error(DisplayName(name) + ": the entry reaches past the end of the archive; not extracted");
    return false;
  }
  std::string failure;
  if (!WriteUnderFolder(folder, *relative, bytes, failure)) {
    Error((folder / *relative).string() + ": " + failure);
    return false;
  }
  return true;
}

int Extract(ArchiveReader& pack, const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    Error(folder.string() + ": cannot make the folder");
    return kFailed;
  }
  int failed = 0;
  for (int i = 0; i < pack.EntryCount; ++i) failed += ExtractEntry(pack, i, folder) ? 0 : 1;
  std::cout << "extracted " << pack.EntryCount - failed << " of " << pack.EntryCount << " entries\n";
  return failed == 0 ? kOk : kFailed;
}

// ---- index

// The pages of a folder or an archive by their stored names, and a way to read each.
struct PageSource {
  StringList Names;
  std::function<std::optional<std::string>(const std::string&)> Read;
  // Read may be called on several threads at once: a folder's files, not an archive's.
  bool ReadsAtOnce = false;
};

std::optional<PageSource> FolderSource(const fs::path& folder) {
  const auto files = CollectFiles(folder, {});
  if (!files) return std::nullopt;
  auto paths = std::make_shared<std::map<std::string, fs::path>>();
  PageSource source;
  for (const PackFile& f : *files) {
    source.Names.push_back(f.Name);
    paths->emplace(f.Name, f.Source);
  }
  source.Read = [paths](const std::string& name) -> std::optional<std::string> {
    auto it = paths->find(StoredEntryName(name));
    return it == paths->end() ? std::nullopt : ReadNativeFile(it->second);
  };
  source.ReadsAtOnce = true;
  return source;
}

// Names from the directory one at a time, pages only: records of every entry at once
// would take many times the directory's size.
PageSource ArchiveSource(ArchiveReader& pack) {
  PageSource source;
  for (int i = 0; i < pack.EntryCount; ++i) {
    std::string name(pack.Entry(i).Name);
    if (IsHtmlPage(name)) source.Names.push_back(std::move(name));
  }
  source.Read = [&pack](const std::string& name) -> std::optional<std::string> {
    const int index = pack.FindEntry(name);
    std::string bytes;
    if (index < 0 || !pack.ReadEntryData(bytes, index)) return std::nullopt;
    return bytes;
  };
  return source;
}

// The index holds one page a line: a name with a line break in it would make two. Such
// names are reported and left out; returns how many.
std::size_t DropMultiLineNames(StringList& pages) {
  return std::erase_if(pages, [](const std::string& name) {
    if (name.find_first_of("\r\n") == std::string::npos) return false;
    Error(DisplayName(name) + ": the name holds a line break, left out");
    return true;
  });
}

std::optional<PageSource> OpenSource(const std::string& from, ArchiveReader& pack) {
  std::error_code ec;
  if (fs::is_directory(from, ec)) return FolderSource(from);
  if (OpenArchive(pack, from)) return ArchiveSource(pack);
  return std::nullopt;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush()) return true;
  Error(path + ": cannot write");
  return false;
}

// A line now and then on the terminal; large manuals take a while.
void ShowProgress(int done, int pages) {
  constexpr int kStep = 1000;
  if (done % kStep == 0 || done == pages) {
    if (pages < kStep) return;
    std::cerr << "words: " << done << " of " << pages << " pages" << (done == pages ? "\n" : "\r") << std::flush;
  }
}

bool WriteWordIndex(const std::string& path, const std::string& bytes) {
  if (!WriteFile(path, bytes)) return false;
  std::cout << "indexed the words into " << path << '\n';
  return true;
}

int Index(const std::vector<std::string>& args) {
  std::string from, contents, output, words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool option = args[i] == "--contents" || args[i] == "--output" || args[i] == "--words";
    if (option && i + 1 < args.size()) {
      std::string& value = args[i] == "--contents" ? contents : args[i] == "--output" ? output : words;
      value = args[++i];
    } else if (option) {
      return kUsage;
    } else if (from.empty())
      from = args[i];
    else
      return kUsage;
  }
  if (from.empty()) return kUsage;
  StderrPrompts prompts;
  ArchiveReader pack(prompts);
  const std::optional<PageSource> source = OpenSource(from, pack);
  if (!source) return kFailed;
  StringList pages;
  if (contents.empty()) {
    std::copy_if(source->Names.begin(), source->Names.end(), std::back_inserter(pages), IsHtmlPage);
    std::sort(pages.begin(), pages.end());
  } else {
    const auto name = Utf8ToAnsi(contents);
    const auto list = name ? source->Read(*name) : std::nullopt;
    if (!list) {
      Error(contents + ": no such contents list");
      return kFailed;
    }
    pages = ContentsPages(*list);
  }
  const std::size_t refused = DropMultiLineNames(pages);
  // With the words asked for, each page is read once for both indexes.
  PagesAndWords made;
  if (words.empty())
    made.Pages = BuildSearchIndex(pages, source->Read);
  else
    made = MakePagesAndWords(pages, source->Read, ShowProgress, source->ReadsAtOnce);
  const IndexedPages& index = made.Pages;
  for (const std::string& missing : index.Missing) Error(DisplayName(missing) + ": no such page, left out");
  if (output.empty()) {
    std::cout << index.Index;
  } else if (!WriteFile(output, index.Index)) {
    return kFailed;
  } else {
    std::cout << "indexed " << pages.size() - index.Missing.size() << " pages into " << output << '\n';
  }
  if (!words.empty() && !WriteWordIndex(words, made.Words)) return kFailed;
  return index.Missing.empty() && refused == 0 ? kOk : kFailed;
}

// ---- search

int Search(const std::vector<std::string>& args) {
  if (args.size() != 2) return kUsage;
  const auto query = Utf8ToAnsi(args[1]);
  if (!query) {
    Error(args[1] + ": the query cannot be written in code page 1251");
    return kFailed;
  }
  StderrPrompts prompts;
  ArchiveReader pack(prompts);
  const std::optional<PageSource> source = OpenSource(args[0], pack);
  if (!source) return kFailed;
  for (const std::string& line : SearchLines(source->Read, *query)) std::cout << AnsiToUtf8(line) << '\n';
  return kOk;
}

// ---- check

#ifdef REMONT_BMA_CHECK
// A folder is checked as the archive it would be packed into.
class PackedFolder {
 public:
  explicit PackedFolder(const fs::path& folder) {
    std::string dir = (fs::temp_directory_path() / "bma-check-XXXXXX").string();
    if (!mkdtemp(dir.data())) return;
    Dir = dir;
    const auto files = CollectFiles(folder, {});
    int scrambled = 0;
    if (files && WriteArchive(Dir / "interface.dat", *files, {}, scrambled)) Archive = Dir / "interface.dat";
  }
  ~PackedFolder() {
    std::error_code ec;
    if (!Dir.empty()) fs::remove_all(Dir, ec);
  }
  PackedFolder(const PackedFolder&) = delete;
  PackedFolder& operator=(const PackedFolder&) = delete;
  fs::path Archive;

 private:
  fs::path Dir;
};

// The toolkit's own notes on the screens it builds off screen say nothing of the manual.
void QuietToolkit(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // Debug, info and warning messages are dropped; critical and fatal ones still reach the
  // terminal.
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << "bma: " << text.toStdString() << '\n';
}

int Check(const std::vector<std::string>& args) {
  std::string from, besideFolder;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--beside" && i + 1 < args.size())
      besideFolder = args[++i];
    else if (from.empty() && args[i] != "--beside")
      from = args[i];
    else
      return kUsage;
  }
  if (from.empty()) return kUsage;
  // The screens are built, never shown: no display is needed. They are built on a screen
  // of the smallest size they must fit, as the viewer would build them there.
  std::error_code ec;
  std::string screen = (fs::temp_directory_path() / "bma-screen-XXXXXX.json").string();
  const int screenFile = mkstemps(screen.data(), 5);
  if (screenFile >= 0) close(screenFile);
  qputenv("QT_QPA_PLATFORM", screenFile >= 0 ? SmallScreenPlatform(screen).c_str() : "offscreen");
  int argc = 1;
  char name[] = "bma";
  char* argv[] = {name, nullptr};
  qInstallMessageHandler(QuietToolkit);
  QApplication app(argc, argv);
  if (screenFile >= 0) fs::remove(screen, ec);
  std::optional<PackedFolder> packed;
  std::string archive = from;
  // The viewer looks on disk beside itself, that is beside its archive; an unpacked
  // manual stands for that folder unless told otherwise.
  const fs::path beside = !besideFolder.empty()           ? fs::absolute(besideFolder)
                          : fs::is_directory(archive, ec) ? fs::absolute(archive)
                                                          : fs::absolute(archive).parent_path();
  if (const auto logical = LogicalPath(beside.string())) SetAppDir(*logical);
  if (fs::is_directory(archive, ec)) {
    packed.emplace(archive);
    if (packed->Archive.empty()) return kFailed;
    archive = packed->Archive.string();
  }
  StderrPrompts prompts;
  ArchiveReader pack(prompts);
  if (!OpenArchive(pack, archive)) return kFailed;
  // Names are taken as the viewer beside its archive takes them.
  pack.BaseDir = AppDir();
  int errors = 0, warnings = 0;
  for (const CheckFinding& f : CheckWholeManual(pack, ProgramScreens())) {
    std::cout << AnsiToUtf8(FormatFinding(f)) << '\n';
    ++(f.Error ? errors : warnings);
  }
  for (const std::string& finding : WordIndexFindings(ArchiveSource(pack).Read)) {
    std::cout << AnsiToUtf8(finding) << '\n';
    ++errors;
  }
  std::cout << errors << " errors, " << warnings << " warnings\n";
  return errors == 0 ? kOk : kFailed;
}

int Keys(const std::vector<std::string>& args) {
  if (!args.empty()) return kUsage;
  std::cout << AuthorsReference(DefaultObjectTypes(), DefaultCommands(), ProgramScreens());
  return kOk;
}
#else
// A build of the core alone has no interpreter to build the screens with, nor its tables.
int NotInThisBuild(const char* command) {
  std::cerr << "bma: " << command << " is not in this build (it was built without the viewer)\n";
  return kFailed;
}
int Check(const std::vector<std::string>&) { return NotInThisBuild("check"); }
int Keys(const std::vector<std::string>&) { return NotInThisBuild("keys"); }
#endif

int Run(const std::vector<std::string>& args) {
  if (args.empty()) return kUsage;
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "pack") return Pack(rest);
  if (command == "index") return Index(rest);
  if (command == "search") return Search(rest);
  if (command == "check") return Check(rest);
  if (command == "keys") return Keys(rest);
  const std::size_t want = command == "list" || command == "verify"   ? 1
                           : command == "cat" || command == "extract" ? 2
                                                                      : 0;
  if (want == 0 || rest.size() != want) return kUsage;
  StderrPrompts prompts;
  ArchiveReader pack(prompts);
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
  // Help that was asked for goes to standard output with status 0; the same text after wrong usage
  // goes to standard error with status 2.
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    std::cout << remont::kUsageText;
    return remont::kOk;
  }
  const int status = remont::Run(args);
  if (status == remont::kUsage) std::cerr << remont::kUsageText;
  return status;
}
