// Arbitrary bytes as a page: lines into Content, every event attached. The first byte
// picks the options so the corpus reaches Translate off, StopParse, abort and reruns.
// Without StopParse the run is repeated with only text and error handlers, and with a
// tag handler that reads every other attribute list late: texts, errors and the lists
// read must be those of the full run.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "support/HtmlTokenizer.h"
#include "support/Text.h"

namespace {

using remont::HtmlAttributes;
using remont::HtmlTokenizer;
using remont::StringList;

struct Seen {
  std::vector<std::string> texts, errors, tags;
  bool operator==(const Seen&) const = default;
};

struct Checks {
  std::size_t docSize = 0;
  std::size_t events = 0;
  std::size_t stopAfter = 0;
  Seen seen;

  void Count(HtmlTokenizer& p) {
    if (stopAfter != 0 && ++events == stopAfter) p.StopParse();
  }
};

// Touches every byte so a view past its text is seen by the sanitizer.
unsigned Sum(std::string_view s) {
  unsigned sum = 0;
  for (char c : s) sum += static_cast<unsigned char>(c);
  return sum;
}

void AttachErrors(HtmlTokenizer& p, Checks& checks, bool abortOnError);

void Attach(HtmlTokenizer& p, Checks& checks, bool abortOnError, volatile unsigned& sink) {
  auto token = [&](HtmlTokenizer& sender, std::string_view t) {
    sink = sink + Sum(t);
    checks.Count(sender);
  };
  p.OnBlock = token;
  p.OnComment = token;
  p.OnScript = token;
  p.OnDTDTag = token;
  p.OnText = [token, &checks](HtmlTokenizer& sender, std::string_view t) {
    if (t.empty()) std::abort();
    checks.seen.texts.emplace_back(t);
    token(sender, t);
  };
  p.OnTag = [&](HtmlTokenizer& sender, std::string_view name, const StringList& attributes) {
    std::string line(name);
    for (const auto& a : attributes) {
      if (a.find('=') == std::string::npos) std::abort();
      if (checks.seen.tags.size() % 2 == 0) line += "|" + a;
    }
    checks.seen.tags.push_back(line);
    sink = sink + Sum(name) + static_cast<unsigned>(attributes.size());
    checks.Count(sender);
  };
  AttachErrors(p, checks, abortOnError);
}

void AttachErrors(HtmlTokenizer& p, Checks& checks, bool abortOnError) {
  p.OnError = [&checks, abortOnError](HtmlTokenizer&, int error, int pos, bool& abort) {
    const bool known = error == 1 || error == 2 || error == 4 || error == 5 || error == 6;
    if (!known || pos < 1 || static_cast<std::size_t>(pos) > checks.docSize + 1 || abort) std::abort();
    checks.seen.errors.push_back(std::to_string(error) + "@" + std::to_string(pos));
    abort = abortOnError;
  };
}

// The passes that skip tags or read their attributes late, on the same lines.
void CompareLeanPasses(const StringList& lines, const Checks& full, bool translate, bool abortOnError) {
  HtmlTokenizer p;
  p.Translate = translate;
  Checks lean;
  lean.docSize = full.docSize;
  p.OnText = [&](HtmlTokenizer&, std::string_view t) { lean.seen.texts.emplace_back(t); };
  AttachErrors(p, lean, abortOnError);
  p.SetContent(lines);
  p.Parse();
  Seen expected = full.seen;
  expected.tags.clear();
  if (!(lean.seen == expected)) std::abort();

  lean.seen = {};
  p.OnTag = [&](HtmlTokenizer&, std::string_view name, const HtmlAttributes& attributes) {
    std::string line(name);
    if (lean.seen.tags.size() % 2 == 0)
      for (const auto& a : attributes) line += "|" + a;
    lean.seen.tags.push_back(line);
  };
  p.Parse();
  if (!(lean.seen == full.seen)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t options = data[0];
  const std::string_view page(reinterpret_cast<const char*>(data + 1), size - 1);

  HtmlTokenizer parser;
  parser.Translate = (options & 1) == 0;
  StringList lines = remont::SplitLines(page);
  Checks checks;
  for (const auto& line : lines) checks.docSize += line.size() + 2;
  if (!lines.empty()) checks.docSize -= 2;
  checks.stopAfter = (options & 2) ? (options >> 4) + 1 : 0;
  volatile unsigned sink = 0;
  Attach(parser, checks, (options & 4) != 0, sink);
  parser.SetContent(lines);
  parser.Parse();
  if ((options & 2) == 0) CompareLeanPasses(lines, checks, parser.Translate, (options & 4) != 0);
  if (options & 8) {
    parser.EndParser = true;
    parser.Parse();
  }
  return 0;
}
