#include "archive/TDatPack.h"

#include <algorithm>
#include <array>
#include <cstring>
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
struct LowerCase {
  LowerCase() {
    for (int c = 0; c < 256; ++c) {
      Table[static_cast<std::size_t>(c)] = AnsiLower(static_cast<char>(c));
      const bool latinRule = Table[static_cast<std::size_t>(c)] == ((c >= 'A' && c <= 'Z') ? c + 32 : c);
      if (c < 0x80 && !latinRule) AsciiIsLatin = false;
    }
  }
  // Eight bytes at a time while they are ASCII, where only A..Z change.
  void Apply(std::string_view in, char* out) const {
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; AsciiIsLatin && i + 8 <= in.size(); i += 8) {
      std::uint64_t w;
      std::memcpy(&w, in.data() + i, 8);
      if (w & kHigh) {
        for (std::size_t k = i; k < i + 8; ++k) out[k] = Table[static_cast<unsigned char>(in[k])];
        continue;
      }
      // A byte from 'A' (0x41) up gets its top bit from the first sum, one above 'Z'
      // (0x5A) from the second; the difference marks the capitals.
      const std::uint64_t capitals = (w + 0x3F3F3F3F3F3F3F3FULL) & ~(w + 0x2525252525252525ULL) & kHigh;
      w |= capitals >> 2;
      std::memcpy(out + i, &w, 8);
    }
    for (; i < in.size(); ++i) out[i] = Table[static_cast<unsigned char>(in[i])];
  }

  std::array<char, 256> Table{};
  bool AsciiIsLatin = true;
};

const LowerCase& Lower() {
  static const LowerCase lower;
  return lower;
}

}  // namespace

TDatPack::TDatPack(UserPrompts& prompts) : Prompts(prompts) {}

TDatPack::~TDatPack() = default;

bool TDatPack::OpenArchive(const std::string& fileName) {
  BaseDir = AppDir();
  if (!FileExists(fileName)) return false;
  // Opening the archive already open reads it afresh: the old directory goes first.
  CloseArchive();
  try {
    ArchiveName = fileName;
    const std::size_t slash = fileName.rfind('\\');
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
  // Assigning {} would keep the capacity.
  EntriesList = std::vector<TData>();
  EntryStarts = std::vector<std::uint32_t>();
  DirBytes.reset();
  DirSize = 0;
  Index.Clear();
  Stream.reset();
  FileSize = 0;
  EntryCount = 0;
  ArchiveName.clear();
}

std::string_view TDatPack::ReadDirectoryBytes() {
  // Entry positions are 32-bit: a larger directory is not read.
  if (FileSize - DirOffset > std::int64_t{UINT32_MAX}) throw ArchiveReadError("directory too large");
  const auto size = static_cast<std::size_t>(FileSize - DirOffset);
  DirBytes.reset(new char[size]);
  Stream->seekg(DirOffset);
  Stream->read(DirBytes.get(), static_cast<std::streamsize>(size));
  if (static_cast<std::size_t>(Stream->gcount()) != size) throw ArchiveReadError("short directory read");
  DirSize = size;
  return std::string_view(DirBytes.get(), size);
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
  if (!archive::HasSignature(std::string_view(header, got))) {
    Prompts.ShowMessage(BadSignatureText());
    throw BadSignature(BadSignatureText());
  }
  if (got < archive::kHeaderSize) throw ArchiveReadError("short header");
  DirOffset = archive::DecodeHeader(std::string_view(header, got)).DirOffset;
  if (DirOffset < 0 || DirOffset >= FileSize) throw ArchiveReadError("directory outside the file");

  const std::string_view dir = ReadDirectoryBytes();
  // Counted first, so the positions take exactly the room the entries need.
  const std::int64_t count = archive::CountEntries(dir);
  if (count < 0) throw ArchiveReadError("directory entry past the end");
  EntryStarts.resize(static_cast<std::size_t>(count));
  std::size_t pos = 0;
  archive::EntryView view;
  for (auto& start : EntryStarts) {
    start = static_cast<std::uint32_t>(pos);
    archive::DecodeEntry(dir, pos, view);
  }
  EntryCount = static_cast<std::int32_t>(count);
  Index.Build(dir, EntryStarts);
}

archive::EntryView TDatPack::Entry(int index) const {
  std::size_t pos = EntryStarts[static_cast<std::size_t>(index)];
  archive::EntryView entry;
  archive::DecodeEntry(std::string_view(DirBytes.get(), DirSize), pos, entry);
  return entry;
}

const std::vector<TData>& TDatPack::Entries() const {
  if (EntriesList.size() != EntryStarts.size()) {
    EntriesList.clear();
    EntriesList.reserve(EntryStarts.size());
    for (int i = 0; i < EntryCount; ++i) {
      const archive::EntryView v = Entry(i);
      EntriesList.push_back(
          TData{static_cast<std::uint8_t>(v.Name.size()), std::string(v.Name), v.Offset, v.Size, v.Scrambled});
    }
  }
  return EntriesList;
}

int TDatPack::FindEntry(std::string_view name) const {
  if (!Stream || name.size() > archive::kMaxNameLen) return -1;
  char lowered[archive::kMaxNameLen];
  Lower().Apply(name, lowered);
  return Index.Find(std::string_view(lowered, name.size()));
}

bool TDatPack::ReadEntryData(std::string& target, int index) {
  if (index < 0 || index >= EntryCount || !Stream) return false;
  const archive::EntryView entry = Entry(index);
  if (entry.Offset < 0 || entry.Size < 0) {
    target.clear();
    return false;
  }
  // Never more than the file holds, whatever the directory claims.
  const std::int64_t available = std::max<std::int64_t>(0, FileSize - entry.Offset);
  const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(entry.Size, available));
  target.resize(wanted);
  Stream->clear();
  Stream->seekg(entry.Offset);
  // Scrambled data is unscrambled block by block while the block is still in the cache.
  const bool scrambled = entry.Scrambled == archive::kScrambledFlag;
  constexpr std::size_t kBlock = std::size_t{256} * 1024;
  std::size_t got = 0;
  while (got < wanted) {
    const std::size_t block = scrambled ? std::min(kBlock, wanted - got) : wanted - got;
    Stream->read(target.data() + got, static_cast<std::streamsize>(block));
    const auto read = static_cast<std::size_t>(std::max<std::streamsize>(0, Stream->gcount()));
    if (scrambled) archive::Scramble(target.data() + got, read);
    got += read;
    if (read < block) break;
  }
  target.resize(got);
  return got == static_cast<std::size_t>(entry.Size);
}

}  // namespace remont
