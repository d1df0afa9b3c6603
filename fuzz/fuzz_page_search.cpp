// The search settles most pages without reading them block by block (a look for the
// phrase's longest word over the bytes, a block of one run looked at in place); it must
// find nothing that reading every block as a reader sees it and looking the phrase up
// does not. The input's first line is the phrase, the rest the page.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "search/PageSearch.h"
#include "search/PageText.h"
#include "support/CodePage.h"

namespace {

// No block holds a line break or two spaces in a row.
bool BlockContains(std::string_view page, const std::string& lowerPhrase) {
  if (lowerPhrase.empty() || lowerPhrase.find_first_of("\r\n") != std::string::npos ||
      lowerPhrase.find("  ") != std::string::npos)
    return false;
  bool found = false;
  remont::PageTextReader reader(true);
  reader.Read(page, [&](std::string_view block) { return found = block.find(lowerPhrase) != std::string_view::npos; });
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  if (newline == std::string_view::npos) return 0;
  const std::string phrase = remont::AnsiLowerCase(input.substr(0, newline));
  const std::string_view page = input.substr(newline + 1);
  // Never a page the phrase is not on. The quick look may miss a page (a word cut by a
  // tag, "hel<b>lo</b>", is not looked for across it), so the other way is not held.
  // A phrase's own outer blanks may still meet a blank of a run at a block's edge, which
  // the block has trimmed; that case is left out here.
  const bool outerBlank = !phrase.empty() && (phrase.front() == ' ' || phrase.back() == ' ');
  if (!outerBlank && remont::PageContains(page, phrase) && !BlockContains(page, phrase)) __builtin_trap();
  return 0;
}
