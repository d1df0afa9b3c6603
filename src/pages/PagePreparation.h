#pragma once
// The page view's own preparation of a page for the rich-text engine, whose layout
// explodes on some shapes: it walks the ancestors of every element (slow past a few
// hundred levels), lays out the cells of a table twice per table around them (twice the
// time per level of nesting), and numbers the items of a list and breaks an unbroken
// word in time that grows with the square of their number or length; so it reads a
// paragraph of pictures. Tags nested past the limits below are dropped with their text
// kept, long words get zero-width spaces and long runs of pictures paragraph breaks. A page that needs none of it comes
// back byte for byte. One linear pass, two when the tables are too costly.
#include <cstddef>
#include <string>
#include <string_view>

namespace remont {

struct PageLimits {
  // Elements open at once, as the engine nests them.
  int MaxDepth = 32;
  // Tables inside tables on a small page; a larger page keeps fewer levels (see Budget).
  int MaxTableDepth = 8;
  // What the engine may spend on tables beyond the plain text, in bytes of text laid out
  // once: a byte inside n tables costs 2^n - 1 more, a cell about as much as 128 bytes.
  std::size_t TableBudget = std::size_t{2} << 20;
  // Items in one list; later ones become lines of text.
  std::size_t MaxListItems = 1000;
  // Text characters without a blank before a break is put in.
  std::size_t MaxWordLength = 1024;
  // Pictures in one paragraph: the engine reads each picture into its paragraph in time
  // that grows with the paragraph, so every so many a new paragraph begins.
  std::size_t MaxBlockPictures = 64;
};

// What a dropped tag leaves in place so the words around it stay apart.
inline constexpr std::string_view kDroppedCellMark = " ";
inline constexpr std::string_view kDroppedBlockMark = "<br>";
// U+200B; the engine breaks lines there and shows nothing.
inline constexpr std::string_view kWordBreakMark = "&#8203;";
// An empty block: what follows it begins a paragraph of its own.
inline constexpr std::string_view kPictureRunBreak = "<div></div>";

std::string PreparePage(std::string_view html, const PageLimits& limits = {});

}  // namespace remont
