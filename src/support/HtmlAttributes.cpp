#include "support/HtmlAttributes.h"

#include "support/ByteScan.h"
#include "support/HtmlTokenizer.h"

namespace remont {

namespace {

// Index of the first byte at or after pos of one of the classes, or doc.size(); a "<" on
// the way is noted, for the tokenizer's check of the tag.
std::size_t ScanNotingLt(std::string_view doc, std::size_t pos, std::uint8_t classes, bool& sawLt) {
  while ((pos = ScanToClass(doc, pos, classes | HtmlLt)) < doc.size() && doc[pos] == '<') {
    sawLt = true;
    ++pos;
  }
  return pos;
}

// Only attributes with a value are handed to add. An empty name (a "=" where a name
// should be) ends the reading without an error; the tag then ends at that character.
template <class Add>
bool Read(std::string_view doc, std::size_t& pos, Add add, bool& sawLt) {
  const std::size_t size = doc.size();
  while (pos < size && doc[pos] != '>') {
    if ((pos = SkipHtmlBlanks(doc, pos)) == size) return false;
    const std::size_t nameStart = pos;
    if ((pos = ScanNotingLt(doc, pos, HtmlBlank | HtmlEquals | HtmlTagEnd, sawLt)) == size) return false;
    if (pos == nameStart) return true;
    const std::string_view name = doc.substr(nameStart, pos - nameStart);
    if ((pos = SkipHtmlBlanks(doc, pos)) == size) return false;
    if (doc[pos] != '=') continue;
    if ((pos = SkipHtmlBlanks(doc, pos + 1)) == size) return false;
    std::string_view value;
    if (const char quote = doc[pos]; quote == '"' || quote == '\'') {
      std::size_t close = FindFirstOf(doc, pos + 1, quote, '<', quote);
      if (close < size && doc[close] == '<') {
        sawLt = true;
        close = FindInRange(doc, close, size, quote);
      }
      if (close == size) {
        pos = size;
        return false;
      }
      value = doc.substr(pos + 1, close - pos - 1);
      pos = close + 1;
    } else {
      const std::size_t valueStart = pos;
      if ((pos = ScanNotingLt(doc, pos, HtmlBlank | HtmlTagEnd, sawLt)) == size) return false;
      value = doc.substr(valueStart, pos - valueStart);
    }
    add(name, value);
  }
  return true;
}

}  // namespace

bool HtmlAttributes::Skip(std::string_view doc, std::size_t& pos, bool& sawLt) {
  return Read(
      doc, pos, [](std::string_view, std::string_view) {}, sawLt);
}

const StringList& HtmlAttributes::Lines() const {
  if (read_) return lines_;
  read_ = true;
  std::size_t pos = start_;
  bool sawLt = false;
  Read(
      doc_, pos,
      [this](std::string_view name, std::string_view value) {
        std::string& line = lines_.emplace_back();
        line.reserve(name.size() + 1 + value.size());
        if (translate_) {
          HtmlTokenizer::DecodeInto(name, line);
          line += '=';
          HtmlTokenizer::DecodeInto(value, line);
        } else {
          line.append(name).append("=").append(value);
        }
      },
      sawLt);
  return lines_;
}

}  // namespace remont
