#pragma once
// Name look-up in the archive directory in constant time. Gives the same answer as a
// scan from the last entry to the first: of equal names, the one nearest the end wins.
#include <cstdint>
#include <string_view>
#include <vector>

namespace remont {

namespace archive {
struct EntryView;
}

class EntryIndex {
 public:
  // The entries' names must stay where they are while the index is used.
  void Build(const std::vector<archive::EntryView>& entries);
  void Clear();
  // Index of the entry named exactly name (byte for byte), or -1.
  int Find(std::string_view name) const;

 private:
  // The slot holds the name itself, so a look-up touches the table and the name only.
  struct Slot {
    const char* Name = nullptr;
    std::uint32_t Key = 0;  // hash bits above, the name's length in the low byte
    std::int32_t Entry = -1;  // -1: free
  };
  static std::uint32_t KeyOf(std::string_view name);
  // The hash's high bits pick the first slot to try: the low byte is the length.
  std::size_t Home(std::uint32_t key) const { return (key >> 8) & Mask; }
  // The slot holding name, or the free slot where it belongs.
  std::size_t Probe(std::string_view name, std::uint32_t key) const;

  std::vector<Slot> Slots;
  std::size_t Mask = 0;
};

}  // namespace remont
