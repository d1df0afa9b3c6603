#pragma once
// The attribute list of the tag being reported. The tokenizer only finds where a tag's
// attributes end; the lines are read from the tag's text the first time a handler asks,
// so a handler that never looks at them costs nothing.
#include <cstddef>
#include <string>
#include <string_view>

#include "support/Text.h"

namespace remont {

class HtmlAttributes {
 public:
  // One line per attribute that has a value: the name, "=", the value, in document order.
  const StringList& Lines() const;
  // Handlers written for a plain list read it through this.
  operator const StringList&() const { return Lines(); }  // NOLINT(google-explicit-constructor)

  std::size_t size() const { return Lines().size(); }
  bool empty() const { return Lines().empty(); }
  const std::string& operator[](std::size_t index) const { return Lines()[index]; }
  StringList::const_iterator begin() const { return Lines().begin(); }
  StringList::const_iterator end() const { return Lines().end(); }

  // Steps pos, just after a tag name, over the attributes to the character that ends the
  // tag: its ">", or a "=" where a name should be. False when the text ends first.
  // sawLt is set when a "<" was stepped over.
  static bool Skip(std::string_view doc, std::size_t& pos, bool& sawLt);

 private:
  friend class HtmlTokenizer;
  // The attributes are those Skip stepped over from start; decoded when translate is set.
  void Reset(std::string_view doc, std::size_t start, bool translate) {
    Clear();
    doc_ = doc;
    start_ = start;
    translate_ = translate;
    read_ = false;
  }
  void Clear() {
    if (!lines_.empty()) lines_.clear();
    read_ = true;
  }

  std::string_view doc_;
  std::size_t start_ = 0;
  bool translate_ = true;
  mutable bool read_ = true;
  mutable StringList lines_;
};

}  // namespace remont
