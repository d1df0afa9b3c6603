#pragma once
// The resource archive "interface.dat": header, data, and a directory running to the
// end of the file. Read only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/ArchiveFormat.h"
#include "archive/EntryIndex.h"
#include "archive/ReadOnlyFile.h"
#include "archive/ResourceBytes.h"

namespace remont {

class UserPrompts;

// One directory entry.
struct ArchiveEntry {
  std::uint8_t NameLen = 0;
  std::string EntryName;
  std::int32_t Offset = 0;
  std::int32_t Size = 0;
  std::uint8_t Scrambled = 0;
};

class ArchiveReader {
 public:
  explicit ArchiveReader(UserPrompts& prompts);
  ~ArchiveReader();
  ArchiveReader(const ArchiveReader&) = delete;
  ArchiveReader& operator=(const ArchiveReader&) = delete;

  // FileName is a logical path.
  bool OpenArchive(const std::string& fileName);
  void CloseArchive();
  // Index in Entries, or -1. The name is lower-cased with the code page's mapping.
  int FindEntry(std::string_view name) const;
  // Target gets the entry's bytes, unscrambled. An entry reaching past the end of the
  // file gives the bytes the file holds; the result is then false.
  bool ReadEntryData(std::string& target, int index);
  // The same into storage that is not cleared first: for large resources.
  bool ReadEntryData(ResourceBytes& target, int index);

  bool IsOpen() const { return File.IsOpen(); }
  // Size of the open archive file in bytes; 0 when closed.
  std::int64_t FileLength() const { return FileSize; }
  // Every entry as a record; for a large directory, prefer Entry and EntryCount.
  const std::vector<ArchiveEntry>& Entries() const;
  // Entry index of the directory, 0 to EntryCount - 1; its name points into the directory.
  archive::EntryView Entry(int index) const;

  std::int32_t DirOffset = 0;
  std::int32_t EntryCount = 0;
  std::string ArchiveName;
  std::string BaseDir;

 private:
  void ReadDirectory();
  // The directory bytes from DirOffset to the end of the file; returns the number of
  // entries they hold.
  std::size_t ReadDirectoryBytes();

  // The bytes of the entry that can be read, or none when there is no such entry.
  std::optional<std::size_t> ReadableBytes(int index, archive::EntryView& entry) const;
  // size bytes of the entry from its byte from into out, unscrambled; returns how many.
  std::size_t ReadPiece(const archive::EntryView& entry, std::size_t from, char* out, std::size_t size) const;
  // Entries are read in pieces of this size: each stays in the cache while it is handled.
  static constexpr std::size_t kPiece = std::size_t{256} * 1024;

  UserPrompts& Prompts;
  ReadOnlyFile File;
  std::int64_t FileSize = 0;
  // The directory as read: its bytes are the most compact form of the entries, so
  // memory stays near what the file holds. The index points into them.
  std::unique_ptr<char[]> DirBytes;
  std::size_t DirSize = 0;
  // Entries as records, made on first request: opening, look-ups and reads need only
  // the directory, which saves an allocation per entry.
  mutable std::vector<ArchiveEntry> EntriesList;
  EntryIndex Index;
};

}  // namespace remont
