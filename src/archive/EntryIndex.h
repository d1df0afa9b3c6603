#pragma once
// Name look-up in the archive directory in constant time. Gives the same answer as a
// scan from the last entry to the first: of equal names, the one nearest the end wins.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace remont {

class EntryIndex {
 public:
  // directory holds exactly count whole entries; it must stay where it is while the
  // index is used. Names are kept where they lie: the index holds positions and hashes.
  void Build(std::string_view directory, std::size_t count);
  void Clear();
  // Index of the entry named exactly name (byte for byte), or -1. The name is read in
  // whole words: its bytes must be readable up to the next multiple of kWord past its
  // start (FindEntry's lower-cased copy is).
  int Find(std::string_view name) const;
  // Position of the entry's name length byte in the directory; entry below count.
  std::size_t Start(std::size_t entry) const;

  static constexpr std::size_t kWord = 8;
  // The hash the table is keyed by; reads name as Find does. A name in the directory
  // always can be: the fixed fields of its entry follow it.
  static std::uint32_t HashOf(const char* name, std::size_t size);

 private:
  struct Slot {
    std::uint32_t Hash = 0;
    std::uint32_t Start = 0;  // of the entry in the directory
    std::uint32_t Entry = 0;  // the entry's index plus one; 0: free
  };
  // The start of every 64th entry (2 to the kStrideBits) is kept; those between are walked.
  static constexpr std::size_t kStrideBits = 6;
  struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
  };

  // Any table size, not only powers of two: the hash scaled to the table picks the slot.
  std::size_t Home(std::uint32_t hash) const {
    return static_cast<std::size_t>((std::uint64_t{hash} * SlotCount) >> 32);
  }
  bool SameName(std::uint32_t start, std::string_view name) const;
  void Allocate(std::size_t slots, std::size_t starts);
  void Insert(const Slot& entry);
  void Grow();

  const char* Directory = nullptr;
  // One block: the slots, then the kept starts. It is zeroed, so every slot starts free.
  std::unique_ptr<void, FreeBlock> Block;
  Slot* Slots = nullptr;
  std::uint32_t* Starts = nullptr;
  std::size_t SlotCount = 0;
  std::size_t StartCount = 0;
  std::size_t Used = 0;
};

}  // namespace remont
