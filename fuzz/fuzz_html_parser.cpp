// Arbitrary bytes as a page: lines into Content, every event attached. The first byte
// picks the options so the corpus reaches Translate off, StopParse, abort and reruns.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/TLegHtmlParser.h"
#include "support/Text.h"

namespace {

using remont::StringList;
using remont::TLegHtmlParser;

struct Checks {
  std::size_t docSize = 0;
  std::size_t events = 0;
  std::size_t stopAfter = 0;

  void Count(TLegHtmlParser& p) {
    if (stopAfter != 0 && ++events == stopAfter) p.StopParse();
  }
};

// Touches every byte so a view past its text is seen by the sanitizer.
unsigned Sum(std::string_view s) {
  unsigned sum = 0;
  for (char c : s) sum += static_cast<unsigned char>(c);
  return sum;
}

void Attach(TLegHtmlParser& p, Checks& checks, bool abortOnError, volatile unsigned& sink) {
  auto token = [&](TLegHtmlParser& sender, std::string_view t) {
    sink = sink + Sum(t);
    checks.Count(sender);
  };
  p.OnBlock = token;
  p.OnComment = token;
  p.OnScript = token;
  p.OnDTDTag = token;
  p.OnText = [token](TLegHtmlParser& sender, std::string_view t) {
    if (t.empty()) std::abort();
    token(sender, t);
  };
  p.OnTag = [&](TLegHtmlParser& sender, std::string_view name, const StringList& attributes) {
    for (const auto& a : attributes)
      if (a.find('=') == std::string::npos) std::abort();
    sink = sink + Sum(name) + static_cast<unsigned>(attributes.size());
    checks.Count(sender);
  };
  p.OnError = [&, abortOnError](TLegHtmlParser&, int error, int pos, bool& abort) {
    const bool known = error == 1 || error == 2 || error == 4 || error == 5 || error == 6;
    if (!known || pos < 1 || static_cast<std::size_t>(pos) > checks.docSize + 1 || abort) std::abort();
    abort = abortOnError;
  };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t options = data[0];
  const std::string_view page(reinterpret_cast<const char*>(data + 1), size - 1);

  TLegHtmlParser parser;
  parser.Translate = (options & 1) == 0;
  StringList lines = remont::SplitLines(page);
  Checks checks;
  for (const auto& line : lines) checks.docSize += line.size() + 2;
  if (!lines.empty()) checks.docSize -= 2;
  checks.stopAfter = (options & 2) ? (options >> 4) + 1 : 0;
  volatile unsigned sink = 0;
  Attach(parser, checks, (options & 4) != 0, sink);
  parser.SetContent(std::move(lines));
  parser.Parse();
  if (options & 8) {
    parser.EndParser = true;
    parser.Parse();
  }
  return 0;
}
