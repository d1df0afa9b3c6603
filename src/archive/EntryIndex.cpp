#include "archive/EntryIndex.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "archive/ArchiveFormat.h"
#include "archive/HugePages.h"

namespace remont {
namespace {

std::uint64_t Load64(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The low n bytes of a word (n below 8).
std::uint64_t LowBytes(std::uint64_t word, std::size_t n) { return word & ((std::uint64_t{1} << (8 * n)) - 1); }

// The two halves of the 128-bit product folded together: one multiplication mixes 16
// bytes of name.
__extension__ using Wide = unsigned __int128;
std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
  const Wide product = static_cast<Wide>(a) * b;
  return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

constexpr std::uint64_t kSeed = 0xa0761d6478bd642fULL;
constexpr std::uint64_t kOdd = 0xe7037ed1a0b428dbULL;

// A directory of short names may hold many copies of few names: there the table starts
// within this share of the directory's bytes and grows only as names prove distinct.
constexpr std::size_t kBudgetNumerator = 3;
constexpr std::size_t kBudgetDenominator = 4;
constexpr std::size_t kMinSlots = 16;
// Entries whose slots are prefetched before they are filled: the table is filled in
// directory order, that is in no order of its own.
constexpr std::size_t kAhead = 8;

}  // namespace

std::uint32_t EntryIndex::HashOf(const char* name, std::size_t size) {
  std::uint64_t seed = kSeed ^ size;
  std::size_t i = 0;
  for (; i + 16 <= size; i += 16) seed = Fold(Load64(name + i) ^ kOdd, Load64(name + i + 8) ^ seed);
  // The tail as two words, the bytes past the name cleared.
  const std::size_t rest = size - i;
  std::uint64_t a = 0, b = 0;
  if (rest >= 8) {
    a = Load64(name + i);
    if (rest > 8) b = LowBytes(Load64(name + i + 8), rest - 8);
  } else if (rest > 0) {
    a = LowBytes(Load64(name + i), rest);
  }
  return static_cast<std::uint32_t>(Fold(kOdd ^ size, Fold(a ^ kOdd, b ^ seed)));
}

void EntryIndex::Allocate(std::size_t slots, std::size_t starts) {
  const std::size_t bytes = slots * sizeof(Slot) + starts * sizeof(std::uint32_t);
  void* block = std::malloc(bytes);
  if (!block) throw std::bad_alloc();
  AdviseHugePages(block, bytes);
  std::memset(block, 0, bytes);
  Block.reset(block);
  Slots = static_cast<Slot*>(block);
  Starts = reinterpret_cast<std::uint32_t*>(Slots + slots);
  SlotCount = slots;
  StartCount = starts;
  Used = 0;
}

void EntryIndex::Build(std::string_view directory, std::size_t count) {
  Clear();
  if (count == 0) return;
  Directory = directory.data();
  // Sized once: half full when every name differs, unless that outgrows the budget.
  const std::size_t budget = directory.size() / kBudgetDenominator * kBudgetNumerator / sizeof(Slot);
  Allocate(std::min(2 * count, std::max(kMinSlots, budget)), ((count - 1) >> kStrideBits) + 1);
  Slot pending[kAhead];
  std::size_t pos = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t nameLen = static_cast<unsigned char>(directory[pos]);
    const Slot slot{HashOf(Directory + pos + 1, nameLen), static_cast<std::uint32_t>(pos),
                    static_cast<std::uint32_t>(i + 1)};
    if ((i & ((std::size_t{1} << kStrideBits) - 1)) == 0) Starts[i >> kStrideBits] = slot.Start;
    __builtin_prefetch(Slots + Home(slot.Hash), 1);
    if (i >= kAhead) Insert(pending[i % kAhead]);
    pending[i % kAhead] = slot;
    pos += archive::kEntryFixedSize + nameLen;
  }
  for (std::size_t i = count > kAhead ? count - kAhead : 0; i < count; ++i) Insert(pending[i % kAhead]);
}

void EntryIndex::Clear() {
  Block.reset();
  Slots = nullptr;
  Starts = nullptr;
  SlotCount = StartCount = Used = 0;
  Directory = nullptr;
}

bool EntryIndex::SameName(std::uint32_t start, std::string_view name) const {
  if (static_cast<unsigned char>(Directory[start]) != name.size()) return false;
  // Word by word, both names being readable to their next whole word.
  const char* stored = Directory + start + 1;
  std::size_t i = 0;
  for (; i + 8 <= name.size(); i += 8)
    if (Load64(stored + i) != Load64(name.data() + i)) return false;
  return i == name.size() || LowBytes(Load64(stored + i) ^ Load64(name.data() + i), name.size() - i) == 0;
}

void EntryIndex::Insert(const Slot& entry) {
  const std::string_view name(Directory + entry.Start + 1, static_cast<unsigned char>(Directory[entry.Start]));
  std::size_t pos = Home(entry.Hash);
  while (Slots[pos].Entry != 0) {
    // Entries come in directory order: a later entry of the same name takes the slot over.
    if (Slots[pos].Hash == entry.Hash && SameName(Slots[pos].Start, name)) {
      Slots[pos] = entry;
      return;
    }
    if (++pos == SlotCount) pos = 0;
  }
  Slots[pos] = entry;
  if (++Used * 2 > SlotCount) Grow();
}

void EntryIndex::Grow() {
  const std::unique_ptr<void, FreeBlock> old = std::move(Block);
  const Slot* oldSlots = Slots;
  const std::size_t oldCount = SlotCount;
  const std::size_t used = Used;
  const std::uint32_t* oldStarts = Starts;
  Allocate(2 * oldCount, StartCount);
  std::copy(oldStarts, oldStarts + StartCount, Starts);
  // The names are distinct already: each goes to the first free slot from its home.
  for (const Slot* slot = oldSlots; slot != oldSlots + oldCount; ++slot) {
    if (slot->Entry == 0) continue;
    std::size_t pos = Home(slot->Hash);
    while (Slots[pos].Entry != 0)
      if (++pos == SlotCount) pos = 0;
    Slots[pos] = *slot;
  }
  Used = used;
}

int EntryIndex::Find(std::string_view name) const {
  if (SlotCount == 0 || name.size() > archive::kMaxNameLen) return -1;
  const std::uint32_t hash = HashOf(name.data(), name.size());
  for (std::size_t pos = Home(hash); Slots[pos].Entry != 0;) {
    if (Slots[pos].Hash == hash && SameName(Slots[pos].Start, name)) return static_cast<int>(Slots[pos].Entry) - 1;
    if (++pos == SlotCount) pos = 0;
  }
  return -1;
}

std::size_t EntryIndex::Start(std::size_t entry) const {
  std::size_t pos = Starts[entry >> kStrideBits];
  for (std::size_t k = entry & ((std::size_t{1} << kStrideBits) - 1); k > 0; --k)
    pos += archive::kEntryFixedSize + static_cast<unsigned char>(Directory[pos]);
  return pos;
}

}  // namespace remont
