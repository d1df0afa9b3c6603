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

void EntryIndex::Build(std::string_view directory, const std::vector<std::uint32_t>& entryStarts) {
  Clear();
  if (entryStarts.empty()) return;
  Directory = directory.data();
  // Sized for distinct names up to a first guess; duplicates take no room.
  constexpr std::size_t kFirstGuess = 1 << 17;
  Resize(std::bit_ceil(std::min(entryStarts.size(), kFirstGuess) * 2));
  for (std::size_t i = 0; i < entryStarts.size(); ++i) {
    const std::uint32_t start = entryStarts[i];
    const std::string_view name(directory.data() + start + 1, static_cast<unsigned char>(directory[start]));
    Insert(Slot{KeyOf(name), start + 1, static_cast<std::int32_t>(i)});
  }
}

void EntryIndex::Clear() {
  Slots = std::vector<Slot>();  // {} would keep the capacity
  Mask = 0;
  Used = 0;
  Directory = nullptr;
}

void EntryIndex::Insert(const Slot& slot) {
  Slot& place = Slots[Probe(NameOf(slot), slot.Key)];
  // A later entry of the same name takes the slot over.
  if (place.Entry < 0) ++Used;
  place = slot;
  if (Used * 2 > Slots.size()) Resize(Slots.size() * 2);
}

void EntryIndex::Resize(std::size_t slots) {
  std::vector<Slot> old(slots);
  old.swap(Slots);
  Mask = slots - 1;
  // The names are distinct already: each goes to the first free slot from its home.
  for (const Slot& slot : old) {
    if (slot.Entry < 0) continue;
    std::size_t pos = Home(slot.Key);
    while (Slots[pos].Entry >= 0) pos = (pos + 1) & Mask;
    Slots[pos] = slot;
  }
}

std::size_t EntryIndex::Probe(std::string_view name, std::uint32_t key) const {
  std::size_t pos = Home(key);
  while (Slots[pos].Entry >= 0 &&
         !(Slots[pos].Key == key && std::memcmp(Directory + Slots[pos].NamePos, name.data(), name.size()) == 0))
    pos = (pos + 1) & Mask;
  return pos;
}

int EntryIndex::Find(std::string_view name) const {
  if (Slots.empty() || name.size() > archive::kMaxNameLen) return -1;
  return Slots[Probe(name, KeyOf(name))].Entry;
}

}  // namespace remont
