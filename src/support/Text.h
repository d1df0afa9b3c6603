#pragma once
// Cutting texts at separators and reading structure-file values. Every rule here is
// byte-exact on code page 1251 text; callers rely on what happens when a separator is
// missing.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace remont {

class UserPrompts;

using StringList = std::vector<std::string>;
// A colour number as the structure files write it after "$": red in the low byte.
using ColorCode = std::int32_t;

enum class ControlAlign { None, Top, Bottom, Left, Right, Client, Custom };
enum class TextAlignment { LeftJustify, RightJustify, Center };

// Takes the text before the first Sep off S and returns it; S keeps what follows Sep.
// Without Sep (or with an empty Sep) the whole of S is returned and S becomes empty.
std::string CutToken(std::string& s, std::string_view sep);
std::string TextAfter(std::string_view s, std::string_view sep);
std::string CutChars(int n, std::string& s);
// The n-th "*"-separated field, counted from 1.
std::string StarField(std::string_view s, int n);
std::string ReplaceAll(std::string_view s, std::string_view oldText, std::string_view newText);
std::string FillAction(std::string_view actionTemplate, std::string_view value, bool appendIfMissing);
// Argument index of a parsed command; "open_file(.ext)" asks the user for a file.
std::string CommandArg(const StringList& args, int index, UserPrompts& prompts);
std::string ShortenText(std::string_view s, int maxLen);
std::string NormalizeSpaces(std::string_view s);
using ProgressFn = std::function<void(int)>;
int FindInList(const StringList& list, std::string_view text, int start, const ProgressFn& progress, bool prefixOnly);

// Lines end with CR LF, LF or CR; a line break at the very end opens no further line.
StringList SplitLines(std::string_view text);
// The same lines handed to line one by one as views into text, for readers that keep
// no copies.
void ForEachLine(std::string_view text, const std::function<void(std::string_view)>& line);
// Lines joined with CR LF.
std::string JoinLines(const StringList& lines);
// Blanks and control characters (code 32 or less) off both ends.
std::string Trim(std::string_view s);

// The platform's string-to-integer rules: optional sign, decimal or "$"/"0x" hex.
// Throws ConversionError naming the text.
int StrToInt(std::string_view text);
// The same rules; otherwise for text that is no number.
int StrToIntDef(std::string_view text, int otherwise);

bool ParseBool(std::string_view text, bool defaultValue);
std::string BoolToText(bool b);
ColorCode ParseColor(std::string_view text);
std::string SwapRgb(std::string_view s);
ControlAlign ParseAlign(std::string_view text);
TextAlignment ParseTextAlign(std::string_view text);
bool IsEven(int n);

}  // namespace remont
