#include "pages/ScreenOnlyParts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <set>

namespace remont {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

bool IsVoid(std::string_view name) {
  static constexpr std::array<std::string_view, 12> kVoid = {"area",  "base", "br",   "col",   "hr",    "img",
                                                             "input", "link", "meta", "param", "embed", "wbr"};
  return std::any_of(kVoid.begin(), kVoid.end(), [&](std::string_view v) { return SameWord(v, name); });
}

// One tag as read at "<": its name, whether it ends an element, and where it stops.
struct Tag {
  std::string_view Name;
  std::string_view Attributes;
  bool End = false;
  bool SelfClosed = false;
  std::size_t Next = 0;  // just after its ">"
};

std::optional<Tag> ReadTag(std::string_view html, std::size_t at) {
  Tag tag;
  std::size_t pos = at + 1;
  if (pos < html.size() && html[pos] == '/') tag.End = true, ++pos;
  const std::size_t nameStart = pos;
  while (pos < html.size() && std::isalnum(static_cast<unsigned char>(html[pos]))) ++pos;
  if (pos == nameStart) return std::nullopt;
  tag.Name = html.substr(nameStart, pos - nameStart);
  const std::size_t attributes = pos;
  char quote = 0;
  for (; pos < html.size(); ++pos) {
    const char c = html[pos];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      break;
    }
  }
  if (pos >= html.size()) return std::nullopt;
  tag.Attributes = html.substr(attributes, pos - attributes);
  tag.SelfClosed = pos > attributes && html[pos - 1] == '/';
  tag.Next = pos + 1;
  return tag;
}

// The value of the class attribute, quoted or not; empty when there is none.
std::string_view ClassOf(std::string_view attributes) {
  std::size_t pos = 0;
  while (pos < attributes.size()) {
    while (pos < attributes.size() && (IsSpace(attributes[pos]) || attributes[pos] == '/')) ++pos;
    const std::size_t nameStart = pos;
    while (pos < attributes.size() && !IsSpace(attributes[pos]) && attributes[pos] != '=') ++pos;
    const std::string_view name = attributes.substr(nameStart, pos - nameStart);
    while (pos < attributes.size() && IsSpace(attributes[pos])) ++pos;
    std::string_view value;
    if (pos < attributes.size() && attributes[pos] == '=') {
      ++pos;
      while (pos < attributes.size() && IsSpace(attributes[pos])) ++pos;
      if (pos < attributes.size() && (attributes[pos] == '"' || attributes[pos] == '\'')) {
        const std::size_t close = attributes.find(attributes[pos], pos + 1);
        const std::size_t end = close == std::string_view::npos ? attributes.size() : close;
        value = attributes.substr(pos + 1, end - pos - 1);
        pos = end + 1;
      } else {
        const std::size_t start = pos;
        while (pos < attributes.size() && !IsSpace(attributes[pos])) ++pos;
        value = attributes.substr(start, pos - start);
      }
    }
    if (SameWord(name, "class")) return value;
    if (name.empty()) ++pos;
  }
  return {};
}

bool IsScreenOnly(const Tag& tag) {
  const std::string_view classes = ClassOf(tag.Attributes);
  std::size_t pos = 0;
  while (pos < classes.size()) {
    while (pos < classes.size() && IsSpace(classes[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < classes.size() && !IsSpace(classes[pos])) ++pos;
    if (SameWord(classes.substr(start, pos - start), kScreenOnlyClass)) return true;
  }
  return false;
}

// Where the text after a comment or a script's body goes on, or npos.
std::size_t SkipUnread(std::string_view html, std::size_t at, const Tag* tag) {
  if (html.compare(at, 4, "<!--") == 0) {
    const std::size_t end = html.find("-->", at + 4);
    return end == std::string_view::npos ? end : end + 3;
  }
  if (tag && !tag->End && (SameWord(tag->Name, "script") || SameWord(tag->Name, "style"))) {
    for (std::size_t pos = html.find("</", tag->Next); pos != std::string_view::npos; pos = html.find("</", pos + 2))
      if (const auto end = ReadTag(html, pos); end && SameWord(end->Name, tag->Name)) return end->Next;
    return std::string_view::npos;
  }
  return at;
}

// Hands every tag from from on, outside comments and scripts, to visit(at, tag), which
// answers where the scan goes on: at itself for the next tag, npos to end it.
template <class Visit>
void ScanTags(std::string_view html, std::size_t from, Visit visit) {
  for (std::size_t pos = html.find('<', from); pos != std::string_view::npos; pos = html.find('<', pos + 1)) {
    const auto tag = ReadTag(html, pos);
    std::size_t next = SkipUnread(html, pos, tag ? &*tag : nullptr);
    if (next == pos && tag) next = visit(pos, *tag);
    if (next == std::string_view::npos) return;
    if (next != pos) pos = next - 1;
  }
}

constexpr std::size_t kStop = std::string_view::npos;

// Just after the end tag that closes the element opened by open, or npos.
std::size_t EndOfElement(std::string_view html, const Tag& open) {
  int depth = 1;
  std::size_t found = kStop;
  ScanTags(html, open.Next, [&](std::size_t at, const Tag& tag) {
    if (!SameWord(tag.Name, open.Name) || tag.SelfClosed) return at;
    depth += tag.End ? -1 : 1;
    if (depth > 0) return at;
    found = tag.Next;
    return kStop;
  });
  return found;
}

}  // namespace

bool MentionsScreenOnlyClass(std::string_view html) {
  const std::boyer_moore_horspool_searcher searcher(
      kScreenOnlyClass.begin(), kScreenOnlyClass.end(), [](char c) { return std::hash<char>()(Lower(c)); },
      [](char a, char b) { return Lower(a) == Lower(b); });
  return std::search(html.begin(), html.end(), searcher) != html.end();
}

bool HasScreenOnlyParts(std::string_view html) {
  bool found = false;
  ScanTags(html, 0, [&](std::size_t at, const Tag& tag) {
    found = !tag.End && IsScreenOnly(tag);
    return found ? kStop : at;
  });
  return found;
}

std::string WithoutScreenOnlyParts(std::string_view html) {
  std::string kept;
  kept.reserve(html.size());
  std::size_t copied = 0;
  // A name whose end tag was looked for to the end of the page in vain is not looked for
  // again: a page of many unclosed marked elements costs one pass a name, not one each.
  std::set<std::string> unclosed;
  ScanTags(html, 0, [&](std::size_t at, const Tag& tag) {
    if (tag.End || !IsScreenOnly(tag)) return at;
    kept.append(html.substr(copied, at - copied));
    std::string name(tag.Name);
    std::transform(name.begin(), name.end(), name.begin(), Lower);
    const bool alone = IsVoid(tag.Name) || tag.SelfClosed || unclosed.count(name) > 0;
    const std::size_t end = alone ? kStop : EndOfElement(html, tag);
    if (end == kStop && !alone) unclosed.insert(name);
    copied = end == kStop ? tag.Next : end;
    return copied;
  });
  kept.append(html.substr(copied));
  return kept;
}

}  // namespace remont
