#pragma once
// The byte layout of "interface.dat", shared by the reader and the writer.
//   0  "BMA"          3  reserved (4)   7  DirOffset (4)   11  reserved (4)
//   15 entry data ... DirOffset: directory entries up to the end of the file
// A directory entry: NameLen (1), name, Size (4), Offset (4), Scrambled (1).
// Integers are 32-bit signed little-endian.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace remont::archive {

inline constexpr std::string_view kSignature = "BMA";
inline constexpr std::size_t kHeaderSize = 15;
inline constexpr std::size_t kDirOffsetPos = 7;
// NameLen, Size, Offset and Scrambled around the name bytes.
inline constexpr std::size_t kEntryFixedSize = 1 + 4 + 4 + 1;
inline constexpr std::size_t kMaxNameLen = 255;
inline constexpr std::uint8_t kScrambledFlag = 1;
inline constexpr std::uint8_t kScrambleKey = REMONT_SCRAMBLE_KEY;

struct Header {
  std::string_view Signature;  // the first three bytes
  std::int32_t DirOffset = 0;
};

// A directory entry as it lies in the directory bytes (the name points into them).
struct EntryView {
  std::string_view Name;
  std::int32_t Size = 0;
  std::int32_t Offset = 0;
  std::uint8_t Scrambled = 0;
};

std::int32_t ReadInt32(const char* p);
void AppendInt32(std::string& out, std::int32_t value);

// bytes must hold at least kHeaderSize bytes.
Header DecodeHeader(std::string_view bytes);
bool HasSignature(std::string_view bytes);
std::string EncodeHeader(std::int32_t dirOffset);

// Reads the entry starting at pos; false, with pos unchanged, when it would run past
// the end of dir.
bool DecodeEntry(std::string_view dir, std::size_t& pos, EntryView& entry);
// Walks from pos over the whole entries that dir holds, adding them to count; returns
// where the first entry that does not fit starts (dir.size() when all fit).
std::size_t SkipEntries(std::string_view dir, std::size_t pos, std::size_t& count);
// The number of entries when dir is a sequence of whole entries (at least one);
// -1 when an entry runs past its end.
std::int64_t CountEntries(std::string_view dir);
// Appends one directory entry; the name must fit kMaxNameLen.
void EncodeEntry(std::string& out, const EntryView& entry);

// Scrambling and unscrambling are the same exclusive-or with kScrambleKey.
void Scramble(char* data, std::size_t size);

}  // namespace remont::archive
