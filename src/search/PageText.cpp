#include "search/PageText.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "support/CodePage.h"

namespace remont {
namespace {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

// Up to eight letters of a tag name, lower-cased, in one number: a tag is told by a switch
// over numbers, not by string compares. Setting bit 5 lower-cases a Latin letter and
// leaves a digit as it is.
constexpr std::uint64_t Packed(std::string_view name) {
  std::uint64_t key = 0;
  for (char c : name) key = key << 8 | (static_cast<unsigned char>(c) | 0x20u);
  return key;
}

std::array<char, 256> IdentityMap() {
  std::array<char, 256> map{};
  for (int b = 0; b < 256; ++b) map[static_cast<std::size_t>(b)] = static_cast<char>(b);
  return map;
}

const char* Identity() {
  static const std::array<char, 256> map = IdentityMap();
  return map.data();
}

}  // namespace

// Called for every tag of every page scanned: no allocation, no string compare.
bool IsBlockTag(std::string_view tag) {
  if (tag.starts_with('/')) tag.remove_prefix(1);
  if (tag.empty()) return false;
  if (tag.size() > 8) return tag.size() == 10 && SameTextLatin(tag, "blockquote");
  switch (Packed(tag)) {
    case Packed("address"):
    case Packed("body"):
    case Packed("br"):
    case Packed("caption"):
    case Packed("center"):
    case Packed("dd"):
    case Packed("div"):
    case Packed("dl"):
    case Packed("dt"):
    case Packed("form"):
    case Packed("h1"):
    case Packed("h2"):
    case Packed("h3"):
    case Packed("h4"):
    case Packed("h5"):
    case Packed("h6"):
    case Packed("head"):
    case Packed("hr"):
    case Packed("html"):
    case Packed("li"):
    case Packed("ol"):
    case Packed("option"):
    case Packed("p"):
    case Packed("pre"):
    case Packed("select"):
    case Packed("table"):
    case Packed("tbody"):
    case Packed("td"):
    case Packed("tfoot"):
    case Packed("th"):
    case Packed("thead"):
    case Packed("title"):
    case Packed("tr"):
    case Packed("ul"):
      return true;
    default:
      return false;
  }
}

PageTextReader::PageTextReader(bool lowerCase) : Map(lowerCase ? AnsiLowerMap() : Identity()) {
  Parser.Translate = true;
  Parser.OnBlock = [this](HtmlTokenizer& sender, std::string_view piece) { Piece(sender, piece); };
  Parser.OnText = [this](HtmlTokenizer&, std::string_view run) { Run(run); };
  Parser.OnTag = [this](HtmlTokenizer& sender, std::string_view tag, const HtmlAttributes&) {
    if (IsBlockTag(tag) && EndBlock()) sender.StopParse();
  };
}

void PageTextReader::Read(std::string_view page, const BlockEvent& onBlock) {
  OnBlock = &onBlock;
  Block.clear();
  Gap = Trail = false;
  RunEnds.clear();
  Pending = {};
  Parser.SetText(page);
  Parser.Parse();
  EndBlock();
  OnBlock = nullptr;
}

// Runs reach OnText trimmed; the blanks round them are read here from the document.
void PageTextReader::Piece(HtmlTokenizer&, std::string_view piece) {
  const std::string_view doc = Parser.Document();
  const std::size_t start = static_cast<std::size_t>(piece.data() - doc.data());
  const std::size_t end = start + piece.size();
  const bool before = (start > 0 && IsBlank(doc[start - 1])) || (!piece.empty() && IsBlank(piece.front()));
  Gap = Gap || Trail || before;
  Trail = (end < doc.size() && IsBlank(doc[end])) || (!piece.empty() && IsBlank(piece.back()));
}

// Runs are kept as they come; a block is made single-spaced and lower-cased only once it
// is to be handed over. A block's first run that stands in the document as it is (no
// reference decoded) is not copied until a second run comes.
void PageTextReader::Run(std::string_view run) {
  const std::string_view doc = Parser.Document();
  const bool inDocument = run.data() >= doc.data() && run.data() + run.size() <= doc.data() + doc.size();
  if (Block.empty() && Pending.empty() && inDocument) {
    Pending = run;
    Gap = false;
    return;
  }
  TakePending();
  if (Gap && !Block.empty()) Block += ' ';
  Gap = false;
  Block.append(run);
  RunEnds.push_back(Block.size());
}

void PageTextReader::TakePending() {
  if (Pending.empty()) return;
  Block.assign(Pending);
  RunEnds.push_back(Block.size());
  Pending = {};
}

// Asked only of blocks of several runs: a block of one run goes to OneRun as it is.
bool PageTextReader::HeldByARun() const {
  std::size_t from = 0;
  for (std::size_t end : RunEnds) {
    if (Holds(std::string_view(Block).substr(from, end - from))) return true;
    // Runs come trimmed: a blank after one is the gap put between two, and runs that
    // touch ("H<b>a</b>") have none.
    from = end < Block.size() && Block[end] == ' ' ? end + 1 : end;
  }
  return false;
}

void PageTextReader::Normalize() {
  char* out = Block.data();
  char last = ' ';
  for (char c : Block) {
    if (c == '\r' || c == '\n') c = ' ';
    if (c == ' ' && last == ' ') continue;
    *out++ = Map[static_cast<unsigned char>(c)];
    last = c;
  }
  if (out > Block.data() && out[-1] == ' ') --out;
  Block.resize(static_cast<std::size_t>(out - Block.data()));
}

bool PageTextReader::EndBlock() {
  Gap = false;
  bool stop = false;
  if (!Pending.empty() && OneRun) {
    stop = OneRun(Pending);
    Pending = {};
    return stop;
  }
  TakePending();
  const bool single = RunEnds.size() == 1;
  if (Block.empty()) {
  } else if (single && OneRun) {
    stop = OneRun(Block);
  } else if (!Holds || HeldByARun()) {
    Normalize();
    stop = !Block.empty() && (*OnBlock)(Block);
  }
  Block.clear();
  RunEnds.clear();
  return stop;
}

}  // namespace remont
