#include "archive/HugePages.h"

#include <sys/mman.h>

#include <cstdint>

namespace remont {

void AdviseHugePages(void* data, std::size_t size) {
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  if (size < kHugePage) return;
  const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(data) % kHugePage;
  const std::size_t lead = misalignment ? kHugePage - misalignment : 0;
  const std::size_t length = (size - lead) / kHugePage * kHugePage;
  // A hint only: where the kernel has no huge pages the buffer works as well.
  if (length > 0) ::madvise(static_cast<char*>(data) + lead, length, MADV_HUGEPAGE);
}

}  // namespace remont
