#include "search/PageText.h"

#include <algorithm>
#include <array>

#include "support/CodePage.h"

namespace remont {
namespace {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

// Lower-case names; h1 to h6 are told apart by their digit.
constexpr std::array<std::string_view, 30> kBlockTags{
    "address", "blockquote", "body", "br",    "caption", "center", "dd",     "div", "dl",  "dt",
    "form",    "head",       "hr",   "html",  "li",      "ol",     "option", "p",   "pre", "select",
    "table",   "tbody",      "td",   "tfoot", "th",      "thead",  "title",  "tr",  "ul",  "h"};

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

bool IsBlockTag(std::string_view tag) {
  if (tag.starts_with('/')) tag.remove_prefix(1);
  if (tag.empty() || tag.size() > 10) return false;
  const std::string name = LatinLowerCase(tag);
  if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') return true;
  return name != "h" && std::find(kBlockTags.begin(), kBlockTags.end(), name) != kBlockTags.end();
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

void PageTextReader::Run(std::string_view run) {
  if (Gap && !Block.empty()) Block += ' ';
  Gap = false;
  for (char c : run) {
    if (c == '\r' || c == '\n') c = ' ';
    if (c == ' ' && (Block.empty() || Block.back() == ' ')) continue;
    Block += Map[static_cast<unsigned char>(c)];
  }
}

bool PageTextReader::EndBlock() {
  Gap = false;
  if (Block.empty()) return false;
  if (Block.back() == ' ') Block.pop_back();
  const bool stop = (*OnBlock)(Block);
  Block.clear();
  return stop;
}

}  // namespace remont
