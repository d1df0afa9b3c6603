#pragma once
// Name look-up in the archive directory in constant time. Gives the same answer as a
// scan from the last entry to the first: of equal names, the one nearest the end wins.
#include <cstdint>
#include <string_view>
#include <vector>

namespace remont {

class EntryIndex {
 public:
  // entryStarts are the positions of the entries in directory, each at its name's length
  // byte. The directory must stay where it is while the index is used.
  void Build(std::string_view directory, const std::vector<std::uint32_t>& entryStarts);
  void Clear();
  // Index of the entry named exactly name (byte for byte), or -1.
  int Find(std::string_view name) const;

 private:
  // The slot leads to the name itself, so a look-up touches the table and the name only.
  struct Slot {
    std::uint32_t Key = 0;      // hash bits above, the name's length in the low byte
    std::uint32_t NamePos = 0;  // in the directory
    std::int32_t Entry = -1;    // -1: free
  };
  static std::uint32_t KeyOf(std::string_view name);
  // The hash's high bits pick the first slot to try: the low byte is the length.
  std::size_t Home(std::uint32_t key) const { return (key >> 8) & Mask; }
  std::string_view NameOf(const Slot& slot) const { return {Directory + slot.NamePos, slot.Key & 0xFF}; }
  // The slot holding name, or the free slot where it belongs.
  std::size_t Probe(std::string_view name, std::uint32_t key) const;
  void Insert(const Slot& slot);
  void Resize(std::size_t slots);

  const char* Directory = nullptr;
  // One slot per distinct name, at most half full: the table grows with the names found,
  // so a directory of many entries under few names stays small.
  std::vector<Slot> Slots;
  std::size_t Mask = 0;
  std::size_t Used = 0;
};

}  // namespace remont
