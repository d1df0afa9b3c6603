#pragma once
// The text of a page as a reader sees it, block by block: a paragraph, a heading, a list
// item or a table cell is one block, whatever tags stand inside it, and a blank or a line
// break in the page's source between or inside its runs is one space.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/HtmlTokenizer.h"

namespace remont {

class PageTextReader {
 public:
  // onBlock gets each block with text, its runs of spaces made single; returning true
  // ends the read there.
  using BlockEvent = std::function<bool(std::string_view block)>;

  // lowerCase: every block comes lower-cased (code page 1251), for matching.
  explicit PageTextReader(bool lowerCase);
  PageTextReader(const PageTextReader&) = delete;
  PageTextReader& operator=(const PageTextReader&) = delete;

  void Read(std::string_view page, const BlockEvent& onBlock);

  // When set, only the blocks with a run for which it is true are handed over: a scan
  // that needs a word skips the making of every other block.
  std::function<bool(std::string_view run)> Holds;
  // When set, a block of one run gets it in place of the block event, the run as it came
  // (trimmed and decoded, not lower-cased nor single-spaced): for a matcher that does that
  // as it goes, with no copy. Returning true ends the read.
  BlockEvent OneRun;

 private:
  void Piece(HtmlTokenizer& sender, std::string_view piece);
  void Run(std::string_view run);
  // Hands the block over; true when the reader is to stop.
  bool EndBlock();
  bool HeldByARun() const;
  void TakePending();
  void Normalize();

  HtmlTokenizer Parser;
  const char* Map;
  const BlockEvent* OnBlock = nullptr;
  std::string Block;
  // A blank stands between the last run and the next one.
  bool Gap = false;
  // The last piece ended with a blank, or a line break the tokenizer dropped follows it.
  bool Trail = false;
  // The block's only run so far, in the document.
  std::string_view Pending;
  // Where each run of the block ends in Block.
  std::vector<std::size_t> RunEnds;
};

// True for the tags that begin or end a block (p, div, h1-h6, li, td, th, tr, br, ...),
// given with or without the closing "/", in any case.
bool IsBlockTag(std::string_view tag);

}  // namespace remont
