/*
 * Cuts, searches and rewrites byte strings and turns texts into numbers, flags, colours and
 * alignments. StarField is built on CutToken, and SplitLines on ForEachLine. Numbers go through
 * StrToInt, which throws on bad text; StrToIntDef turns that into a default, while ParseColor lets
 * it pass to the caller. ParseBool and the alignment parsers fall back to a value instead of
 * failing. CutToken and CutChars shorten the string they are given.
 */
#include "support/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "support/CodePage.h"
#include "support/Errors.h"
#include "support/UserPrompts.h"

namespace remont {

std::string CutToken(std::string& s, std::string_view sep) {
  // An empty separator would be found at position 0 and cut nothing off, so a caller looping until
  // s is empty would never end; it counts as missing instead.
  size_t pos = sep.empty() ? std::string::npos : s.find(sep);
  std::string head;
  if (pos == std::string::npos) {
    head.swap(s);
    s.clear();
  } else {
    head = s.substr(0, pos);
    s.erase(0, pos + sep.size());
  }
  return head;
}

std::string TextAfter(std::string_view s, std::string_view sep) {
  size_t pos = sep.empty() ? std::string_view::npos : s.find(sep);
  return pos == std::string_view::npos ? std::string() : std::string(s.substr(pos + sep.size()));
}

std::string CutChars(int n, std::string& s) {
  if (n < 0) n = 0;
  if (s.size() >= size_t(n)) {
    std::string head = s.substr(0, size_t(n));
    s.erase(0, size_t(n));
    return head;
  }
  std::string head;
  head.swap(s);
  return head;
}

std::string StarField(std::string_view s, int n) {
  std::string rest(s), head;
  // Each cut drops one field, so "a*b*c" with n = 2 leaves "b" in head. Past the last field the
  // rest is empty and so is head.
  for (int i = 0; i < n; ++i) head = CutToken(rest, "*");
  return head;
}

std::string ReplaceAll(std::string_view s, std::string_view oldText, std::string_view newText) {
  if (oldText.empty()) return std::string(s);
  std::string out;
  size_t from = 0;
  // The search goes on behind the match in s, so inserted text is never searched again: replacing
  // "a" with "aa" ends.
  for (size_t pos; (pos = s.find(oldText, from)) != std::string_view::npos; from = pos + oldText.size()) {
    out.append(s.substr(from, pos - from));
    out.append(newText);
  }
  out.append(s.substr(from));
  return out;
}

std::string FillAction(std::string_view actionTemplate, std::string_view value, bool appendIfMissing) {
  if (actionTemplate.empty()) return {};
  constexpr std::string_view kWord = "insert";
  if (actionTemplate.find(kWord) != std::string_view::npos) return ReplaceAll(actionTemplate, kWord, value);
  std::string out(actionTemplate);
  if (appendIfMissing) {
    // A template that already ends in "*" gets no second one: "goto" and "goto*" with value 5 both
    // become "goto*5".
    if (out.back() != '*') out += '*';
    out.append(value);
  }
  return out;
}

std::string CommandArg(const StringList& args, int index, UserPrompts& prompts) {
  if (index < 0 || size_t(index) >= args.size()) return {};
  const std::string& arg = args[size_t(index)];
  size_t open = arg.find('(');
  if (AnsiLowerCase(arg.substr(0, open)) != "open_file") return arg;
  std::string filter = "*";
  if (open != std::string::npos) {
    size_t close = arg.find(')', open + 1);
    // "open_file(.TXT)" asks with "*.txt"; without a closing bracket the rest of the argument is
    // used, and without an opening one the filter stays "*".
    filter += AnsiLowerCase(arg.substr(open + 1, close == std::string::npos ? close : close - open - 1));
  }
  return prompts.AskOpenFile(filter);
}

std::string ShortenText(std::string_view s, int maxLen) {
  if (maxLen <= 0 || s.size() < size_t(maxLen)) return std::string(s);
  std::string_view cut = s.substr(0, size_t(maxLen - 1));
  // With maxLen 10, "hello big world" is cut to "hello big" and then back to the last space,
  // giving "hello...". A cut without a space gets no dots.
  size_t space = cut.rfind(' ');
  if (space == std::string_view::npos) return std::string(cut);
  return std::string(cut.substr(0, space)) + "...";
}

std::string NormalizeSpaces(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == '\r' || c == '\n') continue;
    // The comparison is with the output, not the input, so blanks on both sides of a dropped line
    // break merge into one as well.
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

int FindInList(const StringList& list, std::string_view text, int start, const ProgressFn& progress, bool prefixOnly) {
  const std::string needle = AnsiLowerCase(text);
  for (size_t i = start < 0 ? 0 : size_t(start); i < list.size(); ++i) {
    const std::string line = AnsiLowerCase(list[i]);
    bool match = prefixOnly ? line.compare(0, needle.size(), needle) == 0 : line.find(needle) != std::string::npos;
    // Progress counts lines from 1 and is told of the matching line too; the result counts from 0.
    if (progress) progress(int(i) + 1);
    if (match) return int(i);
  }
  return -1;
}

namespace {

// The first c in [from, end), or end.
const char* NextChar(const char* from, const char* end, char c) {
  const void* found = std::memchr(from, c, static_cast<size_t>(end - from));
  return found ? static_cast<const char*>(found) : end;
}

}  // namespace

void ForEachLine(std::string_view text, const std::function<void(std::string_view)>& line) {
  if (text.empty()) return;
  const char* at = text.data();
  const char* const end = at + text.size();
  // Each kind of break is looked for again only once passed, so a text with only one
  // kind is still read once.
  const char* cr = NextChar(at, end, '\r');
  const char* lf = NextChar(at, end, '\n');
  while (at < end) {
    if (cr < at) cr = NextChar(at, end, '\r');
    if (lf < at) lf = NextChar(at, end, '\n');
    const char* stop = std::min(cr, lf);
    line(std::string_view(at, static_cast<size_t>(stop - at)));
    if (stop == end) break;
    // CR directly followed by LF is one break, so both are skipped. For "a", CR, LF, "b", cr is 1
    // and lf is 2: "a" is handed over and at moves to 3. LF before CR makes two breaks with an
    // empty line between.
    at = stop + (stop == cr && stop + 1 == lf ? 2 : 1);
  }
}

StringList SplitLines(std::string_view text) {
  StringList lines;
  ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::string JoinLines(const StringList& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "\r\n";
    out += lines[i];
  }
  return out;
}

std::string Trim(std::string_view s) {
  // Without the cast, bytes from 128 up, such as Cyrillic letters, would be negative where char is
  // signed and be trimmed as blanks.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  size_t b = 0, e = s.size();
  while (b < e && blank(s[b])) ++b;
  while (e > b && blank(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

int StrToIntDef(std::string_view text, int otherwise) {
  try {
    return StrToInt(text);
  } catch (const ConversionError&) {
    return otherwise;
  }
}

int StrToInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) throw ConversionError(std::string(text));
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    int digit = (c >= '0' && c <= '9')                 ? c - '0'
                : (base == 16 && c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (base == 16 && c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                       : -1;
    if (digit < 0) throw ConversionError(std::string(text));
    value = value * std::uint64_t(base) + std::uint64_t(digit);
    // Checked after each digit, so value fits 32 bits before the next multiplication and a long
    // text cannot overflow the 64.
    if (value > 0xFFFFFFFFull) throw ConversionError(std::string(text));
  }
  // Hexadecimal may use all 32 bits (colour numbers); decimal must fit a signed integer.
  if (base == 10 && value > (negative ? 0x80000000ull : 0x7FFFFFFFull)) throw ConversionError(std::string(text));
  // Negation is two's complement: "-1" gives the bits 0xFFFFFFFF, read back as -1. "$FFFFFFFF" has
  // the same bits and gives -1 too.
  auto bits = static_cast<std::uint32_t>(negative ? (~value + 1) : value);
  return static_cast<int>(static_cast<std::int32_t>(bits));
}

bool ParseBool(std::string_view text, bool defaultValue) {
  const std::string t = AnsiLowerCase(Trim(text));
  if (t == "true" || t == "1") return true;
  if (t == "false" || t == "0") return false;
  return defaultValue;
}

std::string BoolToText(bool b) { return b ? "1" : "0"; }

std::string SwapRgb(std::string_view s) {
  if (s.size() < 6) return std::string(s);
  return std::string(s.substr(4, 2)) + std::string(s.substr(2, 2)) + std::string(s.substr(0, 2));
}

ColorCode ParseColor(std::string_view text) {
  std::string t(text);
  // "#FF8000" has red first; swapped to "$0080FF" it gives 33023, with red in the low byte. Text
  // without "#" is not swapped and is still read as hex, so "10" is 16. Empty text becomes a bare
  // "$", on which StrToInt throws.
  if (!t.empty() && t[0] == '#') t = "$" + SwapRgb(t.substr(1));
  if (t.empty() || t[0] != '$') t = "$" + t;
  return StrToInt(t);
}

ControlAlign ParseAlign(std::string_view text) {
  static constexpr std::pair<std::string_view, ControlAlign> kNames[] = {
      {"none", ControlAlign::None},    {"top", ControlAlign::Top},     {"bottom", ControlAlign::Bottom},
      {"left", ControlAlign::Left},    {"right", ControlAlign::Right}, {"client", ControlAlign::Client},
      {"custom", ControlAlign::Custom}};
  const std::string t = AnsiLowerCase(text);
  for (const auto& [name, value] : kNames)
    if (t == name) return value;
  return ControlAlign::None;
}

TextAlignment ParseTextAlign(std::string_view text) {
  const std::string t = AnsiLowerCase(text);
  if (t == "left") return TextAlignment::LeftJustify;
  if (t == "right") return TextAlignment::RightJustify;
  // Unknown or empty text is centred, while ParseAlign falls back to None.
  return TextAlignment::Center;
}

// Comparing with 0 holds for negative numbers too, where an odd n leaves -1.
bool IsEven(int n) { return n % 2 == 0; }

}  // namespace remont
