/*
 * Expands a pattern left to right into one string. FormatPattern splits out each directive and
 * hands its letter and precision to Convert, which picks the number writer and appends the result.
 * Arguments are used in order, and one is spent only when its directive converts. A directive that
 * does not convert leaves its percent sign in the text, and the characters after it are copied as
 * plain text.
 */
#include "printing/PatternFormat.h"

#include <cctype>
#include <charconv>

namespace remont {
namespace {

// Not the C library's printf: its decimal point follows the process's locale.
std::string Fixed(double value, int digits) {
  // Room for the largest double in fixed notation, which has 309 digits before the point.
  char buffer[400];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
  return std::string(buffer, r.ptr);
}

// At most 15 significant digits with no padding zeros, so 80.0 gives "80" and 12.5 gives "12.5".
std::string General(double value) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return std::string(buffer, r.ptr);
}

// One directive, already split into its precision (-1: none) and letter.
bool Convert(char letter, int precision, const FormatArg& arg, std::string& out) {
  // The letter's case does not matter. False means that out has not been touched, which
  // FormatPattern relies on to leave the directive as written.
  const char lower = char(std::tolower(static_cast<unsigned char>(letter)));
  if (lower == 'd') {
    if (!std::holds_alternative<int>(arg)) return false;
    out += std::to_string(std::get<int>(arg));
    return true;
  }
  if (!std::holds_alternative<double>(arg)) return false;
  const double value = std::get<double>(arg);
  if (lower == 'f' || lower == 'n')
    out += Fixed(value, precision < 0 ? 2 : precision);
  else if (lower == 'g')
    out += General(value);
  else
    return false;
  return true;
}

}  // namespace

std::string FormatPattern(const std::string& pattern, const std::vector<FormatArg>& args) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out += pattern[i];
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    size_t j = i + 1;
    int precision = -1;
    if (j < pattern.size() && pattern[j] == '.') {
      // A point with no digits means precision 0, while no point at all keeps -1 and Convert then
      // uses two decimals. For "%.2f" and 3.14159 the loop gives 0 * 10 + 2 = 2 and the result is
      // "3.14".
      precision = 0;
      for (++j; j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])); ++j)
        precision = precision * 10 + (pattern[j] - '0');
    }
    if (j < pattern.size() && next < args.size() && Convert(pattern[j], precision, args[next], out)) {
      ++next;
      // Continues after the letter. In the other branch i stays on the percent sign, so the rest
      // of the directive is copied by the next turns of the loop.
      i = j;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace remont
