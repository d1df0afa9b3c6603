#include "search/PageText.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "support/CodePage.h"

namespace remont {
namespace {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

// Up to eight letters of a tag name, lower-cased, in one number: a tag is told with a few
// integer compares, not string compares.
constexpr std::uint64_t Packed(std::string_view name) {
  std::uint64_t key = 0;
  for (char c : name) key = key << 8 | static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return key;
}

// h1 to h6 are told apart by their digit; "blockquote" is the one longer name.
constexpr std::array<std::uint64_t, 28> kBlockTags{
    Packed("address"), Packed("body"),  Packed("br"),    Packed("caption"), Packed("center"), Packed("dd"),
    Packed("div"),     Packed("dl"),    Packed("dt"),    Packed("form"),    Packed("head"),   Packed("hr"),
    Packed("html"),    Packed("li"),    Packed("ol"),    Packed("option"),  Packed("p"),      Packed("pre"),
    Packed("select"),  Packed("table"), Packed("tbody"), Packed("td"),      Packed("tfoot"),  Packed("th"),
    Packed("thead"),   Packed("title"), Packed("tr"),    Packed("ul")};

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
  if (tag.size() == 2 && (tag[0] == 'h' || tag[0] == 'H') && tag[1] >= '1' && tag[1] <= '6') return true;
  const std::uint64_t key = Packed(tag);
  return std::find(kBlockTags.begin(), kBlockTags.end(), key) != kBlockTags.end();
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
  Gap = Trail = Held = false;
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
// is to be handed over.
void PageTextReader::Run(std::string_view run) {
  if (Gap && !Block.empty()) Block += ' ';
  Gap = false;
  Block.append(run);
  if (Holds && !Held) Held = Holds(run);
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
  const bool wanted = !Holds || Held;
  Held = false;
  if (Block.empty() || !wanted) {
    Block.clear();
    return false;
  }
  Normalize();
  const bool stop = !Block.empty() && (*OnBlock)(Block);
  Block.clear();
  return stop;
}

}  // namespace remont
