#include "archive/EntryIndex.h"

#include <bit>
#include <functional>

#include "archive/DatPack.h"

namespace remont {

std::uint32_t EntryIndex::HashOf(std::string_view name) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
}

void EntryIndex::Build(const std::vector<TData>& entries) {
  Clear();
  if (entries.empty()) return;
  // At most half full, so probe runs stay short.
  Slots.assign(std::bit_ceil(entries.size() * 2), Slot{});
  Mask = Slots.size() - 1;
  // File order: a later entry of the same name takes the slot over.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view name = entries[i].EntryName;
    const std::uint32_t hash = HashOf(name);
    Slots[Probe(name, hash, entries)] = Slot{hash, static_cast<std::int32_t>(i)};
  }
}

void EntryIndex::Clear() {
  Slots.clear();
  Mask = 0;
}

std::size_t EntryIndex::Probe(std::string_view name, std::uint32_t hash,
                              const std::vector<TData>& entries) const {
  std::size_t pos = hash & Mask;
  while (Slots[pos].Entry >= 0 &&
         !(Slots[pos].Hash == hash && entries[static_cast<std::size_t>(Slots[pos].Entry)].EntryName == name))
    pos = (pos + 1) & Mask;
  return pos;
}

int EntryIndex::Find(std::string_view name, const std::vector<TData>& entries) const {
  if (Slots.empty()) return -1;
  return Slots[Probe(name, HashOf(name), entries)].Entry;
}

}  // namespace remont
