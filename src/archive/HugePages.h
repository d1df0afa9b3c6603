#pragma once
// A hint that a large buffer about to be filled may be backed by huge pages: one page
// fault and one TLB entry per 2 MB instead of per 4 KB, which is most of what a cold
// open of a large directory and a random look-up in it cost.
#include <cstddef>

namespace remont {

// Only the 2 MB-aligned part inside [data, data + size) is advised, so the buffer takes
// no more memory than it would without.
void AdviseHugePages(void* data, std::size_t size);

}  // namespace remont
