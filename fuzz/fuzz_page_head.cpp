// A page's head is read before the page is shown; pages are outside input, so any bytes
// must give a head whose references are trimmed and not empty.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "pages/PageHead.h"
#include "support/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view html(reinterpret_cast<const char*>(data), size);
  const remont::PageHead head = remont::ScanPageHead(html);
  Check(head.BaseHref == remont::Trim(head.BaseHref));
  for (const std::string& sheet : head.StyleSheets) Check(!sheet.empty() && sheet == remont::Trim(sheet));
  return 0;
}
