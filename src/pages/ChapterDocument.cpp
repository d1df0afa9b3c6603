/*
 * Joins a chapter's HTML pages into one document, each body in its own div, with a page break
 * before every div but the first. The head comes from the first page alone. Tags are sought in a
 * lower-cased copy and the offsets applied to the original, so lowering must keep each byte's
 * place.
 */
#include "pages/ChapterDocument.h"

#include "support/CodePage.h"

namespace remont {
namespace {

// Where a tag opens ("<body", then a space, ">" or "/"), ignoring case; npos when none.
size_t FindTag(std::string_view lower, std::string_view tag, size_t from = 0) {
  for (size_t at = lower.find(tag, from); at != std::string_view::npos; at = lower.find(tag, at + 1)) {
    const size_t after = at + tag.size();
    // The next character decides: in "<header><head>" the hit at 0 is followed by "e" and skipped,
    // and 8 is returned.
    if (after >= lower.size() || lower[after] == '>' || lower[after] == '/' || lower[after] == ' ' ||
        lower[after] == '\t' || lower[after] == '\r' || lower[after] == '\n')
      return at;
  }
  return std::string_view::npos;
}

// The first page's text before its body, its base element put first in its head.
std::string ChapterHead(std::string_view first, std::string_view baseHref) {
  const std::string lower = AnsiLowerCase(first);
  const size_t body = FindTag(lower, "<body");
  const std::string base = "<base href=\"" + std::string(baseHref) + "\">";
  if (body == std::string_view::npos) return "<html><head>" + base + "</head>";
  std::string head(first.substr(0, body));
  const size_t open = FindTag(lower.substr(0, body), "<head");
  const size_t close = open == std::string_view::npos ? std::string::npos : lower.find('>', open);
  // Without a complete head tag before the body, a minimal head replaces all of the first page's
  // opening text.
  if (close == std::string::npos || close >= body) return "<html><head>" + base + "</head>";
  // Right after the opening tag, ahead of any base of the page's own, because the first one
  // counts.
  head.insert(close + 1, base);
  return head;
}

}  // namespace

// The result is a view into html and lives no longer than its text. A page without a body tag is
// returned whole.
std::string_view PageBody(std::string_view html) {
  const std::string lower = AnsiLowerCase(html);
  const size_t open = FindTag(lower, "<body");
  if (open == std::string::npos) return html;
  const size_t start = lower.find('>', open);
  if (start == std::string::npos) return {};
  const size_t end = FindTag(lower, "</body", start);
  // In "<body>ab</body>" start is 5 and end is 8, so two characters from 6 are taken. Without a
  // closing tag the body runs to the end.
  return html.substr(start + 1, (end == std::string::npos ? html.size() : end) - start - 1);
}

std::string JoinChapterPages(const StringList& pages, std::string_view baseHref) {
  if (pages.empty()) return {};
  std::string document = ChapterHead(pages.front(), baseHref) + "<body>";
  for (size_t i = 0; i < pages.size(); ++i) {
    document += i == 0 ? "<div>" : "<div style=\"page-break-before: always\">";
    document += PageBody(pages[i]);
    document += "</div>";
  }
  return document + "</body></html>";
}

}  // namespace remont
