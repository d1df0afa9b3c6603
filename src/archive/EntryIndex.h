#pragma once
// Name look-up in the archive directory in constant time. Gives the same answer as a
// scan from the last entry to the first: of equal names, the one nearest the end wins.
#include <cstdint>
#include <string_view>
#include <vector>

namespace remont {

struct TData;

class EntryIndex {
 public:
  void Build(const std::vector<TData>& entries);
  void Clear();
  // Index of the entry named exactly name (byte for byte), or -1.
  int Find(std::string_view name, const std::vector<TData>& entries) const;

 private:
  struct Slot {
    std::uint32_t Hash = 0;
    std::int32_t Entry = -1;  // -1: free
  };
  static std::uint32_t HashOf(std::string_view name);
  // The slot holding name, or the free slot where it belongs.
  std::size_t Probe(std::string_view name, std::uint32_t hash, const std::vector<TData>& entries) const;

  std::vector<Slot> Slots;
  std::size_t Mask = 0;
};

}  // namespace remont
