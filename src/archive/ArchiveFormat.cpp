/*
 * Turns the archive's header, directory entries and scrambled data into bytes and back. The
 * decoders return names and signatures as views into the caller's buffer, which must outlive them.
 * DecodeEntry and SkipEntries step by the same length, ten fixed bytes plus the name, so a count
 * taken with one matches the entries read with the other.
 */
#include "archive/ArchiveFormat.h"

#include <cstring>

namespace remont::archive {

std::int32_t ReadInt32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  // Going through unsigned bytes keeps a byte of 0x80 or more from spreading its sign over the
  // higher bits. The bytes 01 02 00 00 give 1 + 2 * 256 = 513.
  const std::uint32_t v =
      std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
  return static_cast<std::int32_t>(v);
}

void AppendInt32(std::string& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xFF);
}

Header DecodeHeader(std::string_view bytes) {
  return {bytes.substr(0, kSignature.size()), ReadInt32(bytes.data() + kDirOffsetPos)};
}

bool HasSignature(std::string_view bytes) { return bytes.substr(0, kSignature.size()) == kSignature; }

std::string EncodeHeader(std::int32_t dirOffset) {
  std::string out(kSignature);
  // This reserved field puts the offset at byte 3 + 4 = 7, where DecodeHeader looks for it.
  AppendInt32(out, 0);
  AppendInt32(out, dirOffset);
  AppendInt32(out, 0);
  return out;
}

bool DecodeEntry(std::string_view dir, std::size_t& pos, EntryView& entry) {
  if (pos >= dir.size()) return false;
  const std::size_t nameLen = static_cast<unsigned char>(dir[pos]);
  // pos is below the size here, so the subtraction cannot wrap. A name of 5 bytes needs 15 bytes
  // from pos on.
  if (dir.size() - pos < kEntryFixedSize + nameLen) return false;
  const char* p = dir.data() + pos + 1;
  entry.Name = std::string_view(p, nameLen);
  p += nameLen;
  entry.Size = ReadInt32(p);
  entry.Offset = ReadInt32(p + 4);
  entry.Scrambled = static_cast<std::uint8_t>(p[8]);
  pos += kEntryFixedSize + nameLen;
  return true;
}

std::size_t SkipEntries(std::string_view dir, std::size_t pos, std::size_t& count) {
  while (pos < dir.size()) {
    const std::size_t next = pos + kEntryFixedSize + static_cast<unsigned char>(dir[pos]);
    if (next > dir.size()) break;
    pos = next;
    ++count;
  }
  return pos;
}

std::int64_t CountEntries(std::string_view dir) {
  std::size_t count = 0;
  // An empty directory is a short read too: the entry loop runs at least once.
  if (dir.empty() || SkipEntries(dir, 0, count) != dir.size()) return -1;
  return static_cast<std::int64_t>(count);
}

void EncodeEntry(std::string& out, const EntryView& entry) {
  // The length takes one byte: a name of 256 bytes would be written as length 0.
  out += static_cast<char>(entry.Name.size());
  out += entry.Name;
  AppendInt32(out, entry.Size);
  AppendInt32(out, entry.Offset);
  out += static_cast<char>(entry.Scrambled);
}

// 32 bytes at a time: AVX2 where the processor has it, two SSE2 halves elsewhere.
__attribute__((target_clones("avx2", "default"))) void Scramble(char* data, std::size_t size) {
  using Block = std::uint8_t __attribute__((vector_size(32)));
  const Block key = Block{} + kScrambleKey;
  std::size_t i = 0;
  for (; i + sizeof(Block) <= size; i += sizeof(Block)) {
    Block block;
    // Copying in and out with memcpy lets data start at any address, aligned or not.
    std::memcpy(&block, data + i, sizeof block);
    block ^= key;
    std::memcpy(data + i, &block, sizeof block);
  }
  // The bytes left after the last whole block: of 70 bytes, 64 go in two blocks and 6 here.
  for (; i < size; ++i) data[i] = static_cast<char>(data[i] ^ static_cast<char>(kScrambleKey));
}

}  // namespace remont::archive
