#pragma once
// Pages shaped to make the rich-text engine's layout explode, made on the spot. Every
// text piece is "w<number>" so a test can tell that each one is still there, in order.
#include <cstddef>
#include <string>
#include <vector>

namespace remont::test {

struct HostilePage {
  const char* Name;
  std::string Html;
  std::size_t Pieces;  // text pieces w0 .. w<Pieces-1>; none for the long words
};

inline std::string Piece(std::size_t i) { return "w" + std::to_string(i); }

// open + piece, n times, then close n times.
inline std::string Nested(const std::string& open, const std::string& close, std::size_t n) {
  std::string html;
  html.reserve(n * (open.size() + close.size() + 8));
  for (std::size_t i = 0; i < n; ++i) html += open + Piece(i) + " ";
  for (std::size_t i = 0; i < n; ++i) html += close;
  return html;
}

inline std::string Page(const std::string& body) { return "<html><body>" + body + "</body></html>"; }

inline HostilePage NestedTables(std::size_t levels) {
  return {"nested tables", Page(Nested("<table border=1><tr><td>", "</td></tr></table>", levels)), levels};
}

inline HostilePage LongWord(std::size_t length) {
  return {"one long word", Page("<p>" + std::string(length, 'x') + "</p>"), 0};
}

inline HostilePage SiblingTables(std::size_t n) {
  std::string body;
  for (std::size_t i = 0; i < n; ++i) body += "<table border=1><tr><td>" + Piece(i) + "</td></tr></table>\n";
  return {"sibling tables", Page(body), n};
}

inline HostilePage WideRow(std::size_t cells) {
  std::string body = "<table border=1><tr>";
  for (std::size_t i = 0; i < cells; ++i) body += "<td>" + Piece(i) + "</td>";
  return {"cells in one row", Page(body + "</tr></table>"), cells};
}

// The shapes the tests and the benchmark share.
inline std::vector<HostilePage> HostilePages() {
  return {
      NestedTables(25),
      LongWord(std::size_t{1} << 20),
      {"nested div", Page(Nested("<div>", "</div>", 100000)), 100000},
      {"nested b", Page(Nested("<b>", "</b>", 100000)), 100000},
      {"nested ul", Page(Nested("<ul><li>", "</li></ul>", 100000)), 100000},
      {"unclosed font", Page(Nested("<font size=2>", "", 100000)), 100000},
      {"nested blockquote", Page(Nested("<blockquote>", "</blockquote>", 100000)), 100000},
      {"list items", Page("<ul>" + Nested("<li>", "", 100000) + "</ul>"), 100000},
      SiblingTables(100000),
      WideRow(10000),
  };
}

}  // namespace remont::test
