#include "archive/ArchiveReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "archive/ArchiveFormat.h"
#include "archive/ArchiveMessages.h"
#include "archive/HugePages.h"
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
      const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF);
      const bool rule = Table[static_cast<std::size_t>(c)] == static_cast<char>(capital ? c + 32 : c);
      if (c < 0x80 && !rule) AsciiIsLatin = false;
      if (c >= 0xC0 && !rule) HighIsCyrillic = false;
    }
  }
  // Eight bytes at a time; ASCII words by arithmetic, where only A..Z change. Writes
  // whole words, each with one store so that the hash reads back what was stored; the
  // last one is padded with zero bytes.
  void Apply(std::string_view in, char* out) const {
    std::size_t i = 0;
    for (; i + 8 <= in.size(); i += 8) {
      std::uint64_t w;
      std::memcpy(&w, in.data() + i, 8);
      w = LowerWord(w, in.data() + i, 8);
      std::memcpy(out + i, &w, 8);
    }
    const std::uint64_t tail = LowerWord(LoadTail(in.data() + i, in.size() - i), in.data() + i, in.size() - i);
    std::memcpy(out + i, &tail, sizeof tail);
  }
  // w holds the n bytes at in (zero bytes above them).
  std::uint64_t LowerWord(std::uint64_t w, const char* in, std::size_t n) const {
    if (!AsciiIsLatin) return TableWord(in, n);
    const std::uint64_t high = w & kHigh;
    if (high == 0) return w | LatinCapitals(w) >> 2;
    // Words of Cyrillic letters too, where the code page puts their capitals at 0xC0 to
    // 0xDF: only the bytes from 0x80 to 0xBF, a few signs and rare letters, need the
    // table. Those capitals have the bits 110 on top.
    if (!HighIsCyrillic || (high & ~(w << 1))) return TableWord(in, n);
    const std::uint64_t cyrillic = high & (w << 1) & ~(w << 2);
    return w | (cyrillic | (LatinCapitals(w & ~kHigh) & ~high)) >> 2;
  }
  // The top bit of each capital of a word of ASCII bytes: a byte from 'A' (0x41) up gets
  // it from the first sum, one above 'Z' (0x5A) from the second.
  static std::uint64_t LatinCapitals(std::uint64_t w) {
    return (w + 0x3F3F3F3F3F3F3F3FULL) & ~(w + 0x2525252525252525ULL) & kHigh;
  }
  static constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  // The n bytes (under 8) at in as a word's low bytes, read within them.
  static std::uint64_t LoadTail(const char* in, std::size_t n) {
    std::uint64_t w = 0;
    std::size_t k = 0;
    if (n & 4) {
      std::uint32_t four;
      std::memcpy(&four, in, 4);
      w = four;
      k = 4;
    }
    if (n & 2) {
      std::uint16_t two;
      std::memcpy(&two, in + k, 2);
      w |= std::uint64_t{two} << (8 * k);
      k += 2;
    }
    if (n & 1) w |= std::uint64_t{static_cast<unsigned char>(in[k])} << (8 * k);
    return w;
  }
  // n bytes (up to 8) lowered through the table, in a word's low bytes.
  std::uint64_t TableWord(const char* in, std::size_t n) const {
    std::uint64_t w = 0;
    for (std::size_t k = n; k > 0; --k)
      w = w << 8 | static_cast<unsigned char>(Table[static_cast<unsigned char>(in[k - 1])]);
    return w;
  }

  std::array<char, 256> Table{};
  bool AsciiIsLatin = true;
  bool HighIsCyrillic = true;
};

// got bytes read are the whole entry, and it lies where an entry can.
bool WholeEntry(const archive::EntryView& entry, std::size_t got) {
  return entry.Offset >= 0 && entry.Size >= 0 && got == static_cast<std::size_t>(entry.Size);
}

const LowerCase& Lower() {
  static const LowerCase lower;
  return lower;
}

}  // namespace

ArchiveReader::ArchiveReader(UserPrompts& prompts) : Prompts(prompts) {}

ArchiveReader::~ArchiveReader() = default;

bool ArchiveReader::OpenArchive(const std::string& fileName) {
  BaseDir = AppDir();
  if (!FileExists(fileName)) return false;
  // Opening the archive already open reads it afresh: the old directory goes first.
  CloseArchive();
  try {
    ArchiveName = fileName;
    const std::size_t slash = fileName.rfind('\\');
    if (slash != std::string::npos) BaseDir = fileName.substr(0, slash + 1);
    if (!File.Open(ResolveNative(fileName))) throw ArchiveReadError("cannot open");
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

void ArchiveReader::CloseArchive() {
  // Assigning {} would keep the capacity.
  EntriesList = std::vector<ArchiveEntry>();
  Index.Clear();
  DirBytes.reset();
  DirSize = 0;
  File.Close();
  FileSize = 0;
  EntryCount = 0;
  ArchiveName.clear();
}

std::size_t ArchiveReader::ReadDirectoryBytes() {
  // Entry positions are 32-bit: a larger directory is not read.
  if (FileSize - DirOffset > std::int64_t{UINT32_MAX}) throw ArchiveReadError("directory too large");
  DirSize = static_cast<std::size_t>(FileSize - DirOffset);
  DirBytes.reset(new char[DirSize]);
  AdviseHugePages(DirBytes.get(), DirSize);
  // Read in pieces, each walked for its entries while it is still in the cache.
  std::size_t have = 0, pos = 0, count = 0;
  while (have < DirSize) {
    const std::size_t piece = std::min(kPiece, DirSize - have);
    if (File.ReadAt(DirOffset + std::int64_t(have), DirBytes.get() + have, piece) != piece)
      throw ArchiveReadError("short directory read");
    have += piece;
    pos = archive::SkipEntries(std::string_view(DirBytes.get(), have), pos, count);
  }
  if (pos != DirSize) throw ArchiveReadError("directory entry past the end");
  return count;
}

void ArchiveReader::ReadDirectory() {
  FileSize = File.Size();
  if (FileSize < 0) throw ArchiveReadError("cannot tell the size");
  // An empty file is an archive without entries.
  if (FileSize == 0) return;

  char header[archive::kHeaderSize];
  const std::size_t got = File.ReadAt(0, header, sizeof header);
  if (!archive::HasSignature(std::string_view(header, got))) {
    Prompts.ShowMessage(BadSignatureText());
    throw BadSignature(BadSignatureText());
  }
  if (got < archive::kHeaderSize) throw ArchiveReadError("short header");
  DirOffset = archive::DecodeHeader(std::string_view(header, got)).DirOffset;
  if (DirOffset < 0 || DirOffset >= FileSize) throw ArchiveReadError("directory outside the file");

  const std::size_t count = ReadDirectoryBytes();
  EntryCount = static_cast<std::int32_t>(count);
  Index.Build(std::string_view(DirBytes.get(), DirSize), count);
}

archive::EntryView ArchiveReader::Entry(int index) const {
  std::size_t pos = Index.Start(static_cast<std::size_t>(index));
  archive::EntryView entry;
  archive::DecodeEntry(std::string_view(DirBytes.get(), DirSize), pos, entry);
  return entry;
}

const std::vector<ArchiveEntry>& ArchiveReader::Entries() const {
  if (EntriesList.size() != static_cast<std::size_t>(EntryCount)) {
    EntriesList.clear();
    EntriesList.reserve(static_cast<std::size_t>(EntryCount));
    const std::string_view dir(DirBytes.get(), DirSize);
    std::size_t pos = 0;
    archive::EntryView v;
    while (archive::DecodeEntry(dir, pos, v))
      EntriesList.push_back(
          ArchiveEntry{static_cast<std::uint8_t>(v.Name.size()), std::string(v.Name), v.Offset, v.Size, v.Scrambled});
  }
  return EntriesList;
}

int ArchiveReader::FindEntry(std::string_view name) const {
  if (!File.IsOpen() || name.size() > archive::kMaxNameLen) return -1;
  alignas(EntryIndex::kWord) char lowered[archive::kMaxNameLen + EntryIndex::kWord];
  Lower().Apply(name, lowered);
  return Index.Find(std::string_view(lowered, name.size()));
}

std::optional<std::size_t> ArchiveReader::ReadableBytes(int index, archive::EntryView& entry) const {
  if (index < 0 || index >= EntryCount || !File.IsOpen()) return std::nullopt;
  entry = Entry(index);
  if (entry.Offset < 0 || entry.Size < 0) return 0;
  // Never more than the file holds, whatever the directory claims.
  const std::int64_t available = std::max<std::int64_t>(0, FileSize - entry.Offset);
  return static_cast<std::size_t>(std::min<std::int64_t>(entry.Size, available));
}

std::size_t ArchiveReader::ReadPiece(const archive::EntryView& entry, std::size_t from, char* out,
                                     std::size_t size) const {
  const std::size_t read = File.ReadAt(entry.Offset + std::int64_t(from), out, size);
  if (entry.Scrambled == archive::kScrambledFlag) archive::Scramble(out, read);
  return read;
}

bool ArchiveReader::ReadEntryData(std::string& target, int index) {
  archive::EntryView entry;
  const std::optional<std::size_t> wanted = ReadableBytes(index, entry);
  if (!wanted) return false;
  target.clear();
  target.reserve(*wanted);
  // Piece by piece: each is cleared, read and unscrambled while it stays in the cache.
  std::size_t got = 0;
  while (got < *wanted) {
    const std::size_t piece = std::min(kPiece, *wanted - got);
    target.resize(got + piece);
    const std::size_t read = ReadPiece(entry, got, target.data() + got, piece);
    got += read;
    if (read < piece) break;
  }
  target.resize(got);
  return WholeEntry(entry, got);
}

bool ArchiveReader::ReadEntryData(ResourceBytes& target, int index) {
  archive::EntryView entry;
  const std::optional<std::size_t> wanted = ReadableBytes(index, entry);
  if (!wanted) return false;
  char* out = target.Overwrite(*wanted);
  // In pieces still, each unscrambled while it is in the cache.
  std::size_t got = 0;
  while (got < *wanted) {
    const std::size_t piece = std::min(kPiece, *wanted - got);
    const std::size_t read = ReadPiece(entry, got, out + got, piece);
    got += read;
    if (read < piece) break;
  }
  target.Truncate(got);
  return WholeEntry(entry, got);
}

}  // namespace remont
