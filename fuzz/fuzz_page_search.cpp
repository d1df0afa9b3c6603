// The search matches each text run in place; it must find exactly what lower-casing the
// run, making its spaces single and looking the phrase up in that copy finds. The input's
// first line is the phrase, the rest the page.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "search/PageSearch.h"
#include "support/CodePage.h"
#include "support/HtmlTokenizer.h"
#include "support/Text.h"

namespace {

bool PlainContains(std::string_view page, const std::string& lowerPhrase) {
  if (lowerPhrase.empty()) return false;
  bool found = false;
  remont::HtmlTokenizer parser;
  parser.OnText = [&](remont::HtmlTokenizer& sender, std::string_view run) {
    if (remont::NormalizeSpaces(remont::AnsiLowerCase(run)).find(lowerPhrase) == std::string::npos) return;
    found = true;
    sender.StopParse();
  };
  parser.SetContent(remont::SplitLines(page));
  parser.Parse();
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  if (newline == std::string_view::npos) return 0;
  const std::string phrase = remont::AnsiLowerCase(input.substr(0, newline));
  const std::string_view page = input.substr(newline + 1);
  if (remont::PageContains(page, phrase) != PlainContains(page, phrase)) __builtin_trap();
  return 0;
}
