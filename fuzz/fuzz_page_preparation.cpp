// Every page is prepared before it is shown; pages are outside input. With small limits
// so that short inputs reach them: the prepared page grows by a bounded factor at most,
// and preparing it again changes nothing (what came out is within every limit).
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "pages/PagePreparation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view html(reinterpret_cast<const char*>(data), size);
  remont::PageLimits limits;
  limits.MaxDepth = 4;
  limits.MaxTableDepth = 2;
  limits.MaxListItems = 3;
  limits.MaxWordLength = 8;
  limits.TableBudget = std::numeric_limits<std::size_t>::max();
  const std::string prepared = remont::PreparePage(html, limits);
  Check(prepared.size() <= 3 * size + 8);
  Check(remont::PreparePage(prepared, limits) == prepared);
  limits.TableBudget = 64;
  Check(remont::PreparePage(html, limits).size() <= 3 * size + 8);
  return 0;
}
