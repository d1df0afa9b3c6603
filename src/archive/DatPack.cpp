/*
 * Opens an archive, keeps its directory in memory and reads entry data from the file on demand.
 * OpenArchive fills the entry list and the index through ReadDirectory; after that FindEntry turns
 * a name into an index and ReadEntryData turns the index into bytes. Stream is the sign of an open
 * archive: both look-up methods refuse when it is null. Failures while opening travel as
 * exceptions up to OpenArchive, which closes whatever was half open and returns false.
 */
#include "archive/DatPack.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "archive/ArchiveFormat.h"
#include "archive/ArchiveMessages.h"
#include "support/CodePage.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

// The directory cannot be read: the open fails and the archive is closed.
struct ArchiveReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Reported to the user already; the open fails without a second message.
struct BadSignature : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The code page's lower-case mapping as a table: look-ups lower-case every name.
const std::array<char, 256>& LowerTable() {
  // Built once, on the first look-up.
  static const std::array<char, 256> table = [] {
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = AnsiLower(static_cast<char>(c));
    return t;
  }();
  return table;
}

}  // namespace

TDatPack::TDatPack(UserPrompts& prompts) : Prompts(prompts) {}

TDatPack::~TDatPack() = default;

// A missing file returns before anything is closed, so an archive already open stays usable,
// though BaseDir has by then been set to the program's folder.
bool TDatPack::OpenArchive(const std::string& fileName) {
  BaseDir = AppDir();
  if (!FileExists(fileName)) return false;
  // Opening the archive already open reads it afresh: the old directory goes first.
  CloseArchive();
  try {
    ArchiveName = fileName;
    const std::size_t slash = fileName.rfind('\\');
    // The backslash is kept: "C:\App\interface.dat" gives "C:\App\". A name without one leaves
    // BaseDir at the program's folder.
    if (slash != std::string::npos) BaseDir = fileName.substr(0, slash + 1);
    Stream = std::make_unique<std::ifstream>(ResolveNative(fileName), std::ios::binary);
    if (!Stream->is_open()) throw ArchiveReadError("cannot open");
    ReadDirectory();
    return true;
  } catch (const BadSignature&) {
    CloseArchive();
  } catch (...) {
    CloseArchive();
    Prompts.ShowMessage(ArchiveInitFailedText());
  }
  return false;
}

void TDatPack::CloseArchive() {
  EntriesList.clear();
  EntriesList.shrink_to_fit();
  Index.Clear();
  Stream.reset();
  FileSize = 0;
  EntryCount = 0;
  ArchiveName.clear();
}

std::string TDatPack::ReadDirectoryBytes() {
  // ReadDirectory has checked that DirOffset lies from 0 to FileSize - 1, so the size is at least
  // 1.
  const auto size = static_cast<std::size_t>(FileSize - DirOffset);
  std::string dir(size, '\0');
  Stream->seekg(DirOffset);
  Stream->read(dir.data(), static_cast<std::streamsize>(size));
  if (static_cast<std::size_t>(Stream->gcount()) != size) throw ArchiveReadError("short directory read");
  return dir;
}

void TDatPack::ReadDirectory() {
  Stream->seekg(0, std::ios::end);
  FileSize = Stream->tellg();
  if (FileSize < 0) throw ArchiveReadError("cannot tell the size");
  // An empty file is an archive without entries.
  if (FileSize == 0) return;

  char header[archive::kHeaderSize];
  Stream->seekg(0);
  Stream->read(header, sizeof header);
  const auto got = static_cast<std::size_t>(Stream->gcount());
  // The signature is tested before the length, so a file holding just "BM" is reported as a bad
  // signature, while one that begins with "BMA" but ends before byte 15 is a short header.
  if (!archive::HasSignature(std::string_view(header, got))) {
    Prompts.ShowMessage(BadSignatureText());
    throw BadSignature(BadSignatureText());
  }
  if (got < archive::kHeaderSize) throw ArchiveReadError("short header");
  DirOffset = archive::DecodeHeader(std::string_view(header, got)).DirOffset;
  if (DirOffset < 0 || DirOffset >= FileSize) throw ArchiveReadError("directory outside the file");

  const std::string dir = ReadDirectoryBytes();
  // Counting first means that a damaged directory is refused before any entry is stored, and that
  // the list is reserved at its exact size.
  const std::int64_t count = archive::CountEntries(dir);
  if (count < 0) throw ArchiveReadError("directory entry past the end");
  EntriesList.reserve(static_cast<std::size_t>(count));
  archive::EntryView view;
  for (std::size_t pos = 0; archive::DecodeEntry(dir, pos, view);)
    EntriesList.push_back(TData{static_cast<std::uint8_t>(view.Name.size()), std::string(view.Name),
                                view.Offset, view.Size, view.Scrambled});
  EntryCount = static_cast<std::int32_t>(count);
  Index.Build(EntriesList);
}

int TDatPack::FindEntry(std::string_view name) const {
  // The length test also protects the fixed buffer below, which holds 255 characters.
  if (!Stream || name.size() > archive::kMaxNameLen) return -1;
  char lowered[archive::kMaxNameLen];
  const auto& lower = LowerTable();
  for (std::size_t i = 0; i < name.size(); ++i) lowered[i] = lower[static_cast<unsigned char>(name[i])];
  return Index.Find(std::string_view(lowered, name.size()), EntriesList);
}

bool TDatPack::ReadEntryData(std::string& target, int index) {
  // A bad index or a closed archive leaves target untouched; the later failures clear it or leave
  // in it the bytes that could be read.
  if (index < 0 || static_cast<std::size_t>(index) >= EntriesList.size() || !Stream) return false;
  const TData& entry = EntriesList[static_cast<std::size_t>(index)];
  if (entry.Offset < 0 || entry.Size < 0) {
    target.clear();
    return false;
  }
  // Never more than the file holds, whatever the directory claims.
  const std::int64_t available = std::max<std::int64_t>(0, FileSize - entry.Offset);
  // With a file of 100 bytes, an entry at offset 90 that claims 30 bytes gets 10 of them, and the
  // result is false.
  const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(entry.Size, available));
  target.resize(wanted);
  // A read that ran into the end leaves error flags set, and with them the seek and read below
  // would fail.
  Stream->clear();
  Stream->seekg(entry.Offset);
  Stream->read(target.data(), static_cast<std::streamsize>(wanted));
  const auto got = static_cast<std::size_t>(std::max<std::streamsize>(0, Stream->gcount()));
  target.resize(got);
  // The exclusive-or works on each byte alone, so a partial read unscrambles correctly too.
  if (entry.Scrambled == archive::kScrambledFlag) archive::Scramble(target.data(), got);
  return got == static_cast<std::size_t>(entry.Size);
}

}  // namespace remont
