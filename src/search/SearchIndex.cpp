/*
 * Turns a manual's pages into the lines of its search index. BuildSearchIndex fetches the bytes of
 * each page through the caller's read and asks PageTitle for a caption, which a one-use
 * TitleReader gathers from the tokenizer's tag and text events. ContentsPages can supply the page
 * list from a contents list, without repeats.
 */
#include "search/SearchIndex.h"

#include <unordered_set>

#include "contents/ContentsList.h"
#include "support/CodePage.h"
#include "support/HtmlTokenizer.h"

namespace remont {
namespace {

bool IsHeading(std::string_view tag) {
  return tag.size() == 2 && (tag[0] == 'h' || tag[0] == 'H') && tag[1] >= '1' && tag[1] <= '6';
}

std::string Caption(std::string text) {
  text = Trim(NormalizeSpaces(text));
  text = ReplaceAll(text, "#:#", "-");
  return ReplaceAll(text, "=", "-");
}

// Text of the first title element and of the first heading with text; the parse ends
// once the title is read, since a title wins.
class TitleReader {
 public:
  TitleReader() {
    // Both handlers hold this, so a reader must stay where it was built, neither copied nor moved.
    Parser.OnTag = [this](HtmlTokenizer& sender, std::string_view tag, const HtmlAttributes&) { Tag(sender, tag); };
    Parser.OnText = [this](HtmlTokenizer&, std::string_view text) {
      if (InTitle) Append(TitleText, text);
      if (InHeading) Append(HeadingText, text);
    };
  }

  // Good for one page: the flags and gathered texts are not reset between calls.
  std::string Read(std::string_view page) {
    Parser.SetText(page);
    Parser.Parse();
    const std::string title = Caption(TitleText);
    return title.empty() ? Caption(HeadingText) : title;
  }

 private:
  void Tag(HtmlTokenizer& sender, std::string_view tag) {
    const bool closing = tag.starts_with('/');
    const std::string_view name = closing ? tag.substr(1) : tag;
    if (SameTextLatin(name, "title")) {
      // Once one title has closed, later ones are ignored, even if the first was blank.
      if (!closing) InTitle = !TitleDone;
      if (closing && InTitle) {
        InTitle = false;
        TitleDone = true;
        // A blank title lets the parse go on, so that a heading further down can still serve.
        if (!Trim(TitleText).empty()) sender.StopParse();
      }
    } else if (IsHeading(name)) {
      // An empty heading leaves the turn to the next: "<h1></h1><h2>Pump</h2>" gives "Pump".
      if (!closing) InHeading = HeadingText.empty();
      if (closing) InHeading = false;
    }
  }

  static void Append(std::string& into, std::string_view text) {
    if (!into.empty()) into += ' ';
    into.append(text);
  }

  HtmlTokenizer Parser;
  bool InTitle = false;
  bool TitleDone = false;
  bool InHeading = false;
  std::string TitleText;
  std::string HeadingText;
};

// Either slash ends a folder: "a\b/c.htm" gives "c.htm".
std::string FileName(std::string_view resourceName) {
  const std::size_t slash = resourceName.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? resourceName : resourceName.substr(slash + 1));
}

}  // namespace

std::string PageTitle(std::string_view page, std::string_view resourceName) {
  std::string title = TitleReader().Read(page);
  return title.empty() ? Caption(FileName(resourceName)) : title;
}

bool IsHtmlPage(std::string_view resourceName) {
  const std::string lower = AnsiLowerCase(resourceName);
  return lower.ends_with(".htm") || lower.ends_with(".html");
}

StringList ContentsPages(std::string_view contentsList) {
  StringList pages;
  std::unordered_set<std::string> seen;
  ReadContentsList(contentsList, ContentsFormat::Tree, [&](ContentsNode&& node) {
    // The lower-cased key goes into the set before the name is moved out; the first spelling met
    // is the one kept.
    if (!node.Page.empty() && seen.insert(AnsiLowerCase(node.Page)).second) pages.push_back(std::move(node.Page));
  });
  return pages;
}

IndexedPages BuildSearchIndex(const StringList& pages,
                              const std::function<std::optional<std::string>(const std::string&)>& read) {
  IndexedPages out;
  StringList lines;
  for (const std::string& page : pages) {
    const std::optional<std::string> bytes = read(page);
    // Only a failed read skips the line; a page read as empty still gets one, captioned by its
    // file name.
    if (!bytes) {
      out.Missing.push_back(page);
      continue;
    }
    lines.push_back(page + "#:#" + PageTitle(*bytes, page));
  }
  out.Index = JoinLines(lines);
  return out;
}

}  // namespace remont
