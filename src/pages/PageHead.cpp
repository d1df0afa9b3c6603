/*
 * Collects style sheet links and the base address in one forward pass over the markup, without
 * building a tree. ScanPageHead looks at what follows each "<" and hands link and base tags to
 * ReadElement, which draws their attributes from a TagReader. The position the reader reached
 * comes back to the scan, which goes on from there. A page with no body tag is scanned to its end.
 */
#include "pages/PageHead.h"

#include "support/CodePage.h"
#include "support/HtmlTokenizer.h"

namespace remont {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

bool StartsWithLatin(std::string_view text, std::size_t at, std::string_view word) {
  // Needs at to be no greater than the text's size, or the subtraction would wrap.
  return text.size() - at >= word.size() && SameTextLatin(text.substr(at, word.size()), word);
}

// The attributes of one tag, from after its name to its ">".
class TagReader {
 public:
  TagReader(std::string_view html, std::size_t pos) : Html(html), Pos(pos) {}

  // False at the tag's end. Names are lower-cased (Latin), values decoded.
  bool Next(std::string& name, std::string& value) {
    while (Pos < Html.size() && (IsBlank(Html[Pos]) || Html[Pos] == '/')) ++Pos;
    // The ">" is left unread, so further calls also return false.
    if (Pos >= Html.size() || Html[Pos] == '>') return false;
    const std::size_t start = Pos;
    while (Pos < Html.size() && !IsBlank(Html[Pos]) && Html[Pos] != '=' && Html[Pos] != '>') ++Pos;
    name = LatinLowerCase(Html.substr(start, Pos - start));
    value.clear();
    while (Pos < Html.size() && IsBlank(Html[Pos])) ++Pos;
    // An attribute without "=" still counts, with the empty value set above.
    if (Pos >= Html.size() || Html[Pos] != '=') return true;
    ++Pos;
    while (Pos < Html.size() && IsBlank(Html[Pos])) ++Pos;
    value = HtmlTokenizer::Decode(ReadValue());
    return true;
  }

  std::size_t Position() const { return Pos; }

 private:
  std::string_view ReadValue() {
    if (Pos < Html.size() && (Html[Pos] == '"' || Html[Pos] == '\'')) {
      const char quote = Html[Pos++];
      const std::size_t end = Html.find(quote, Pos);
      // A quoted value may hold blanks and ">". Without its closing quote it takes the rest of the
      // page.
      const std::size_t stop = end == std::string_view::npos ? Html.size() : end;
      std::string_view value = Html.substr(Pos, stop - Pos);
      Pos = end == std::string_view::npos ? stop : end + 1;
      return value;
    }
    // An unquoted value ends only at a blank or ">", so the slashes in css/a.css stay in it.
    const std::size_t start = Pos;
    while (Pos < Html.size() && !IsBlank(Html[Pos]) && Html[Pos] != '>') ++Pos;
    return Html.substr(start, Pos - start);
  }

  std::string_view Html;
  std::size_t Pos;
};

// Reads one link or base element whose name ends at pos.
std::size_t ReadElement(std::string_view html, std::size_t pos, bool isLink, PageHead& head) {
  TagReader reader(html, pos);
  std::string name, value, rel, href;
  bool hasHref = false;
  while (reader.Next(name, value)) {
    if (name == "rel") rel = value;
    if (name == "href") {
      href = value;
      hasHref = true;
    }
  }
  // Decided after the whole tag is read, since href may come before rel. The whole rel must match,
  // so "alternate stylesheet" is left out.
  if (isLink && SameTextLatin(Trim(rel), "stylesheet") && !Trim(href).empty()) head.StyleSheets.push_back(Trim(href));
  // The first base with a href that is not blank wins.
  if (!isLink && hasHref && head.BaseHref.empty()) head.BaseHref = Trim(href);
  // Going on from here keeps a "<" inside a quoted value from being taken for a tag.
  return reader.Position();
}

bool TagNameEnds(std::string_view html, std::size_t at) {
  // Tells "<base>" from "<basefont>".
  return at >= html.size() || IsBlank(html[at]) || html[at] == '>' || html[at] == '/';
}

}  // namespace

PageHead ScanPageHead(std::string_view html) {
  PageHead head;
  std::size_t pos = 0;
  while ((pos = html.find('<', pos)) != std::string_view::npos) {
    ++pos;
    if (html.substr(pos, 3) == "!--") {
      const std::size_t end = html.find("-->", pos + 3);
      // A comment that never closes hides the rest of the page.
      if (end == std::string_view::npos) break;
      pos = end + 3;
    } else if (StartsWithLatin(html, pos, "body") && TagNameEnds(html, pos + 4)) {
      break;
    } else if (StartsWithLatin(html, pos, "link") && TagNameEnds(html, pos + 4)) {
      pos = ReadElement(html, pos + 4, true, head);
    } else if (StartsWithLatin(html, pos, "base") && TagNameEnds(html, pos + 4)) {
      pos = ReadElement(html, pos + 4, false, head);
    }
  }
  return head;
}

}  // namespace remont
