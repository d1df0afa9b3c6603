#include "support/HtmlTokenizer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>

#include "support/ByteScan.h"
#include "support/CodePage.h"

namespace remont {

namespace {

using EntityTable = std::array<std::string_view, 256>;

// The Latin-1 names from code 160 on. Pages are code page 1251, so from 192 on they
// come out as Cyrillic letters, not the Latin ones the names describe.
constexpr std::array<std::string_view, 96> kHighNames = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

constexpr EntityTable MakeEntityTable() {
  EntityTable t{};
  t['"'] = "quot";
  t['&'] = "amp";
  t['<'] = "lt";
  t['>'] = "gt";
  for (std::size_t i = 0; i < kHighNames.size(); ++i) t[160 + i] = kHighNames[i];
  return t;
}

constexpr EntityTable kEntities = MakeEntityTable();

// A name of up to seven bytes packed into one number with its length, so a look-up
// compares numbers, not strings; the set names are at most six bytes long.
constexpr std::uint64_t NameKey(std::string_view name) {
  std::uint64_t key = static_cast<std::uint64_t>(name.size()) << 56;
  for (std::size_t i = 0; i < name.size(); ++i) key |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
  return key;
}
constexpr std::size_t kMaxKeyName = 7;

// The set names in an open-addressed table keyed by NameKey: a reference costs one or two
// compares, where a search through the sorted names cost seven hard-to-predict ones.
struct NamedCode {
  std::uint64_t key = 0;  // 0: free; a key holds its name's length, never 0
  unsigned char code = 0;
};
constexpr std::size_t kNamedSlots = 256;
constexpr std::size_t NamedSlot(std::uint64_t key) { return (key * 0x9E3779B97F4A7C15ULL) >> 56; }

constexpr auto kByName = [] {
  std::array<NamedCode, kNamedSlots> byName{};
  for (std::size_t code = 0; code < kEntities.size(); ++code) {
    if (kEntities[code].empty()) continue;
    const std::uint64_t key = NameKey(kEntities[code]);
    std::size_t slot = NamedSlot(key);
    while (byName[slot].key != 0) slot = (slot + 1) % kNamedSlots;
    byName[slot] = {key, static_cast<unsigned char>(code)};
  }
  return byName;
}();

int NamedReference(std::uint64_t key) {
  for (std::size_t slot = NamedSlot(key); kByName[slot].key != 0; slot = (slot + 1) % kNamedSlots)
    if (kByName[slot].key == key) return kByName[slot].code;
  return -1;
}

constexpr bool IsBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

std::string_view TrimControls(std::string_view s) {
  auto low = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  std::size_t b = 0, e = s.size();
  while (b < e && low(s[b])) ++b;
  while (e > b && low(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string_view WithoutTrailingLineBreak(std::string_view s) {
  const std::size_t n = s.size();
  if (n >= 2 && s[n - 2] == '\r' && s[n - 1] == '\n') return s.substr(0, n - 2);
  if (n >= 1 && (s[n - 1] == '\n' || s[n - 1] == '\r')) return s.substr(0, n - 1);
  return s;
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return INT_MAX;
}

// Digits only, no sign or blanks, and within the platform's integer range; -1 otherwise.
int ReadNumber(std::string_view digits, int base) {
  if (digits.empty()) return -1;
  std::int64_t value = 0;
  for (char c : digits) {
    int d = DigitValue(c);
    if (d >= base) return -1;
    value = value * base + d;
    if (value > INT_MAX) return -1;
  }
  return static_cast<int>(value);
}

// The byte a reference stands for (the text between "&" and ";"), or -1.
int ReferenceCode(std::string_view ref) {
  if (ref.starts_with("#x") || ref.starts_with("#X")) {
    int n = ReadNumber(ref.substr(2), 16);
    return n < 0 ? -1 : n & 0xFF;
  }
  if (ref.starts_with('#')) {
    int n = ReadNumber(ref.substr(1), 10);
    return n < 0 ? -1 : n & 0xFF;
  }
  if (ref.size() > kMaxKeyName) return -1;
  return NamedReference(NameKey(ref));
}

// Bytes of a word equal to c, each marked by its top bit; exact up to the first one.
constexpr std::uint64_t BytesEqual(std::uint64_t word, char c) {
  const std::uint64_t x = word ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
  return (x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL;
}

// The byte a reference stands for, or -1, and where it ends: at the first ";" or "&"
// after its "&" (the end of s when there is none). Names are short: the eight bytes after
// the "&" are searched at once and, for a name, give its key as they stand.
int ReadReference(std::string_view s, std::size_t amp, std::size_t& end) {
  end = amp + 1;
  if (s.size() - end >= 8) {
    std::uint64_t word;
    std::memcpy(&word, s.data() + end, sizeof word);
    const std::uint64_t stops = BytesEqual(word, ';') | BytesEqual(word, '&');
    if (stops != 0) {
      const std::size_t length = static_cast<std::size_t>(__builtin_ctzll(stops)) / 8;
      end += length;
      if (s[end] == '&') return -1;
      if (length == 0 || s[amp + 1] != '#')
        return NamedReference((length ? word & (~std::uint64_t{0} >> (64 - 8 * length)) : 0) |
                              static_cast<std::uint64_t>(length) << 56);
      return ReferenceCode(s.substr(amp + 1, length));
    }
    end += 8;
  }
  while (end < s.size() && s[end] != ';' && s[end] != '&') ++end;
  return end < s.size() && s[end] == ';' ? ReferenceCode(s.substr(amp + 1, end - amp - 1)) : -1;
}

// Each "&" is looked at up to the first ";" or "&" after it, so the pass stays linear. An
// "&" with no ";" after it is copied as it stands, as is every "&" up to the last one.
void DecodeTo(std::string_view s, std::string& out) {
  std::size_t from = 0;
  for (std::size_t amp; (amp = FindInRange(s, from, s.size(), '&')) != s.size();) {
    std::size_t end = 0;
    const int code = ReadReference(s, amp, end);
    if (end == s.size()) break;
    if (s[end] == '&') {
      out.append(s.substr(from, end - from));
      from = end;
      continue;
    }
    out.append(s.substr(from, amp - from));
    if (code >= 0)
      out.push_back(static_cast<char>(code));
    else
      out.append(s.substr(amp, end + 1 - amp));
    from = end + 1;
  }
  out.append(s.substr(from));
}

std::string JoinWithLineBreaks(const StringList& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const auto& line : lines) {
    if (&line != &lines.front()) text += "\r\n";
    text += line;
  }
  return text;
}

class ParsingGuard {
 public:
  explicit ParsingGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~ParsingGuard() { flag_ = false; }
  ParsingGuard(const ParsingGuard&) = delete;
  ParsingGuard& operator=(const ParsingGuard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

std::string HtmlTokenizer::Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  DecodeTo(text, out);
  return out;
}

void HtmlTokenizer::DecodeInto(std::string_view text, std::string& out) { DecodeTo(text, out); }

std::string_view HtmlTokenizer::EntityName(unsigned char code) { return kEntities[code]; }

void HtmlTokenizer::SetContent(StringList lines) {
  content_ = std::move(lines);
  pendingText_.clear();
  // Dropped at the next Parse, not now: a handler may change Content while a run reads the text.
  contentChanged_ = true;
}

void HtmlTokenizer::SetText(std::string_view text) {
  content_.clear();
  pendingText_.clear();
  pendingText_.reserve(text.size());
  bool first = true;
  ForEachLine(text, [&](std::string_view line) {
    if (!first) pendingText_ += "\r\n";
    pendingText_ += line;
    first = false;
  });
  contentChanged_ = true;
}

void HtmlTokenizer::StopParse() { length_ = -1; }

void HtmlTokenizer::Parse() {
  if (parsing_) return;
  ParsingGuard guard(parsing_);
  if (contentChanged_) {
    text_ = std::move(pendingText_);
    pendingText_.clear();
    contentChanged_ = false;
  }
  if (text_.empty() && !EndParser) text_ = JoinWithLineBreaks(content_);
  length_ = static_cast<std::ptrdiff_t>(text_.size());
  doc_ = text_;
  mode_ = Mode::Normal;
  pos_ = 0;
  error_ = 0;
  while (length_ >= 0 && pos_ < static_cast<std::size_t>(length_)) {
    Token();
    if (error_ != 0 && OnError) {
      bool abort = false;
      OnError(*this, error_, errorPos_, abort);
      if (abort) break;
    }
    // Reset even without a handler: a silent error must not stop the next tag's attributes.
    error_ = 0;
  }
  attributes_.Clear();
  doc_ = {};
}

void HtmlTokenizer::Token() {
  if (mode_ == Mode::ScriptBody)
    ScriptToken();
  else if (doc_[pos_] == '<')
    TagToken();
  else
    TextToken();
}

// The scans run on a local position: kept in a register, not stored at every byte.
void HtmlTokenizer::TagToken() {
  const std::size_t tagStart = pos_;
  const std::size_t size = doc_.size();
  std::size_t pos = tagStart + 1;
  // Byte by byte: a call to compare costs more than the tag itself on pages of small tags.
  if (pos + 2 < size && doc_[pos] == '!' && doc_[pos + 1] == '-' && doc_[pos + 2] == '-') return CommentToken(tagStart);
  if ((pos = SkipHtmlBlanks(doc_, pos)) == size) return FailAtEnd(ErrUnfinished);
  const bool declaration = doc_[pos] == '!';
  if (declaration) ++pos;
  const std::size_t nameStart = pos;
  // The scans of the name and the attributes note a "<" on their way: a tag without one,
  // the most, is not searched again.
  bool sawLt = false;
  if (declaration) {
    pos = std::min(doc_.find('>', pos), size);
  } else if ((pos = ScanToClass(doc_, pos, HtmlBlank | HtmlTagEnd | HtmlLt)) < size && doc_[pos] == '<') {
    sawLt = true;
    pos = ScanToClass(doc_, pos, HtmlBlank | HtmlTagEnd);
  }
  if (pos == size) return FailAtEnd(ErrUnfinished);
  const std::size_t nameEnd = pos;
  const std::string_view name(doc_.data() + nameStart, pos - nameStart);
  if (!declaration && name.empty()) attributes_.Clear();
  if (!declaration && !name.empty()) {
    // Most tags have no attributes: no call for them.
    if (doc_[pos] != '>' && (!HtmlAttributes::Skip(doc_, pos, sawLt) || pos == size)) return FailAtEnd(ErrUnfinished);
    // Translate as it stands now: a block handler that changes it must not change this tag.
    attributes_.Reset(doc_, nameEnd, Translate);
    if (name.size() == 6 && SameTextLatin(name, "script")) mode_ = Mode::ScriptBody;
  }
  pos_ = pos;
  // Before the name there are only blanks, and the byte that ends the tag is no "<": a
  // tag's scans have seen every other byte, a declaration's has not.
  if (declaration || sawLt)
    if (std::size_t lt = FindInRange(doc_, tagStart + 1, pos, '<'); lt < pos) return Fail(ErrLtInTag, lt);
  const std::string_view tag(doc_.data() + tagStart, pos - tagStart + 1);
  if (OnBlock) OnBlock(*this, tag);
  if (declaration) {
    if (OnDTDTag) OnDTDTag(*this, Translated(name, nameBuffer_));
  } else if (OnTag) {
    OnTag(*this, Translated(name, nameBuffer_), attributes_);
  }
  ++pos_;
  SkipLineBreak();
}

// The content runs to the last "--" found: the one that, after more dashes and blanks,
// reaches the ">".
void HtmlTokenizer::CommentToken(std::size_t tagStart) {
  const std::size_t contentStart = tagStart + 4;
  std::size_t contentEnd = contentStart;
  pos_ = contentStart;
  do {
    std::size_t dashes = doc_.find("--", pos_);
    if (dashes == std::string_view::npos) return FailAtEnd(ErrCommentOpen);
    contentEnd = dashes;
    pos_ = dashes;
    while (pos_ + 1 < doc_.size() && doc_[pos_] == '-') ++pos_;
    if (!SkipBlanks()) return FailAtEnd(ErrUnfinished);
  } while (doc_[pos_] != '>');
  if (OnBlock) OnBlock(*this, doc_.substr(tagStart, pos_ - tagStart + 1));
  const std::string_view content = doc_.substr(contentStart, contentEnd - contentStart);
  const HtmlTokenEvent& event = mode_ == Mode::ScriptComment ? OnScript : OnComment;
  if (event) event(*this, content);
  mode_ = Mode::Normal;
  ++pos_;
  SkipLineBreak();
}

// One scan finds the run's end, a ">" that spoils it and whether it needs decoding.
void HtmlTokenizer::TextToken() {
  const std::size_t start = pos_;
  std::size_t stop = FindFirstOf(doc_, start, '<', '>', '&');
  const bool references = stop < doc_.size() && doc_[stop] == '&';
  if (references) stop = FindFirstOf(doc_, stop + 1, '<', '>', '<');
  if (stop < doc_.size() && doc_[stop] == '>') {
    pos_ = std::min(doc_.find('<', stop), doc_.size());
    return Fail(ErrGtInText, stop);
  }
  pos_ = stop;
  std::string_view text = WithoutTrailingLineBreak(std::string_view(doc_.data() + start, stop - start));
  if (text.empty()) return;
  if (OnBlock) OnBlock(*this, text);
  if (!OnText) return;
  text = TrimControls(text);
  if (text.empty()) return;
  if (references && Translate) {
    textBuffer_.clear();
    DecodeTo(text, textBuffer_);
    text = textBuffer_;
  }
  if (!text.empty()) OnText(*this, text);
}

void HtmlTokenizer::ScriptToken() {
  const std::size_t start = pos_;
  if (!SkipBlanks()) return FailAtEnd(ErrScriptOpen);
  if (doc_.substr(pos_, 4) == "<!--") {
    mode_ = Mode::ScriptComment;
    return;
  }
  std::size_t end = start;
  for (; (end = doc_.find('<', end)) != std::string_view::npos; ++end)
    if (SameTextLatin(doc_.substr(end, 9), "</script>")) break;
  if (end == std::string_view::npos) return FailAtEnd(ErrScriptOpen);
  const std::string_view body = doc_.substr(start, end - start);
  if (OnBlock) OnBlock(*this, body);
  if (OnScript) OnScript(*this, body);
  pos_ = end;
  mode_ = Mode::Normal;
}

bool HtmlTokenizer::SkipBlanks() {
  while (pos_ < doc_.size() && IsBlank(doc_[pos_])) ++pos_;
  return pos_ < doc_.size();
}

void HtmlTokenizer::Fail(int error, std::size_t index) {
  error_ = error;
  errorPos_ = static_cast<int>(index + 1);
}

// Every scan that runs out of text ends the run: the position goes one past the end.
void HtmlTokenizer::FailAtEnd(int error) {
  pos_ = doc_.size();
  Fail(error, pos_);
}

std::string_view HtmlTokenizer::Translated(std::string_view s, std::string& buffer) const {
  if (!Translate || s.find('&') == std::string_view::npos) return s;
  buffer.clear();
  DecodeTo(s, buffer);
  return buffer;
}

}  // namespace remont
