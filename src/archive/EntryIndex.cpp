#include "archive/EntryIndex.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

#include "archive/ArchiveFormat.h"

namespace remont {

std::uint32_t EntryIndex::KeyOf(std::string_view name) {
  // Names are at most 255 bytes, so the length fits the low byte.
  const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
  return (hash & ~0xFFu) | static_cast<std::uint32_t>(name.size() & 0xFF);
}

void EntryIndex::Build(const std::vector<archive::EntryView>& entries) {
  Clear();
  if (entries.empty()) return;
  // At most half full, so probe runs stay short.
  Slots.assign(std::bit_ceil(entries.size() * 2), Slot{});
  Mask = Slots.size() - 1;
  // Inserting in the order of the home slots walks the table from start to end instead
  // of jumping about it. The bucket sort is stable, so of equal names the later entry
  // still comes later and takes the slot over.
  constexpr int kBucketBits = 10;
  const int shift = std::max(0, static_cast<int>(std::bit_width(Mask)) - kBucketBits);
  const auto bucketOf = [&](const Slot& slot) { return (Home(slot.Key)) >> shift; };
  std::vector<Slot> pending(entries.size());
  std::vector<std::uint32_t> starts((std::size_t(1) << kBucketBits) + 1, 0);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view name = entries[i].Name;
    pending[i] = Slot{name.data(), KeyOf(name), static_cast<std::int32_t>(i)};
    ++starts[bucketOf(pending[i]) + 1];
  }
  for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
  std::vector<Slot> sorted(entries.size());
  for (const Slot& slot : pending) sorted[starts[bucketOf(slot)]++] = slot;
  for (const Slot& slot : sorted) Slots[Probe(std::string_view(slot.Name, slot.Key & 0xFF), slot.Key)] = slot;
}

void EntryIndex::Clear() {
  Slots = {};
  Mask = 0;
}

std::size_t EntryIndex::Probe(std::string_view name, std::uint32_t key) const {
  std::size_t pos = Home(key);
  while (Slots[pos].Entry >= 0 && !(Slots[pos].Key == key && std::memcmp(Slots[pos].Name, name.data(), name.size()) == 0))
    pos = (pos + 1) & Mask;
  return pos;
}

int EntryIndex::Find(std::string_view name) const {
  if (Slots.empty() || name.size() > archive::kMaxNameLen) return -1;
  return Slots[Probe(name, KeyOf(name))].Entry;
}

}  // namespace remont
