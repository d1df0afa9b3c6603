#pragma once
// An event-driven HTML tokenizer: one forward pass over a page, no tree, no nesting
// checks. Each piece (text, tag, declaration, comment, script body, error) is handed to
// its event as it is met. The search uses it to see a page's text without the markup.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "support/HtmlAttributes.h"
#include "support/Text.h"

namespace remont {

class HtmlTokenizer;

// Tokens and attribute lists belong to the parser and are valid only during the event.
// A tag handler that takes the attributes as a StringList has them read for every tag;
// one that takes HtmlAttributes has them read only when it looks at them.
using HtmlTokenEvent = std::function<void(HtmlTokenizer& sender, std::string_view token)>;
using HtmlTagEvent =
    std::function<void(HtmlTokenizer& sender, std::string_view htmlTag, const HtmlAttributes& attributes)>;
// abort comes in false; setting it ends Parse at once.
using HtmlErrorEvent = std::function<void(HtmlTokenizer& sender, int error, int posError, bool& abort)>;

class HtmlTokenizer {
 public:
  // Codes passed to OnError; positions are 1-based indexes into the document.
  enum HtmlError : int {
    ErrUnfinished = 1,   // the document ends inside a tag or a declaration
    ErrCommentOpen = 2,  // "<!--" without a "--" after it
    ErrLtInTag = 4,      // "<" before the tag's ">"
    ErrGtInText = 5,     // ">" in text
    ErrScriptOpen = 6,   // script body without "</SCRIPT>"
  };

  bool Translate = true;
  HtmlTokenEvent OnBlock;
  HtmlErrorEvent OnError;
  HtmlTagEvent OnTag;
  HtmlTokenEvent OnText;
  HtmlTokenEvent OnComment;
  HtmlTokenEvent OnScript;
  // Parse only the text stored by an earlier run; Content is not read.
  bool EndParser = false;
  HtmlTokenEvent OnDTDTag;

  const StringList& Content() const { return content_; }
  // Copies the lines; the stored text is discarded, so the next Parse reads them.
  void SetContent(StringList lines);
  // The lines of a whole text, stored as SetContent(SplitLines(text)) would store them
  // but without the list: Content stays empty. For readers that parse many pages.
  void SetText(std::string_view text);

  void Parse();
  // From any event handler: Parse returns once the current token's events are delivered.
  void StopParse();
  // The text being parsed, valid during the events: every token is a view into it, so a
  // handler can look at the bytes round a token.
  std::string_view Document() const { return doc_; }

  // Character references decoded as in every reported text, whatever Translate says.
  static std::string Decode(std::string_view text);
  // The same, appended to out.
  static void DecodeInto(std::string_view text, std::string& out);
  // Entity name of a byte; empty for the codes that have none.
  static std::string_view EntityName(unsigned char code);

 private:
  enum class Mode { Normal, ScriptBody, ScriptComment };

  void Token();
  void TagToken();
  void CommentToken(std::size_t tagStart);
  void TextToken();
  void ScriptToken();

  bool SkipBlanks();
  void SkipLineBreak() {
    if (pos_ < doc_.size() && doc_[pos_] == '\r') {
      ++pos_;
      if (pos_ < doc_.size() && doc_[pos_] == '\n') ++pos_;
    }
  }
  void Fail(int error, std::size_t index);
  void FailAtEnd(int error);
  std::string_view Translated(std::string_view s, std::string& buffer) const;

  StringList content_;
  bool contentChanged_ = false;
  std::string pendingText_;
  std::string text_;
  std::ptrdiff_t length_ = 0;
  bool parsing_ = false;

  // One run's state.
  std::string_view doc_;
  std::size_t pos_ = 0;
  Mode mode_ = Mode::Normal;
  HtmlAttributes attributes_;
  int error_ = 0;
  int errorPos_ = 0;
  std::string nameBuffer_;
  std::string textBuffer_;
};

}  // namespace remont
