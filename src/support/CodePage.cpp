/*
 * Converts text between code page 1251 bytes, UTF-16 and UTF-8, and folds letter case for
 * comparisons. Each conversion passes through a Unicode code point: kHigh turns a high byte into
 * one, and UnicodeToByte searches the same table backwards, so the two directions cannot disagree.
 * The case tables are built from these conversions on first use and then only read.
 */
#include "support/CodePage.h"

#include <array>

namespace remont {
namespace {

// Code page 1251, bytes 0x80..0xFF. 0x98 is unassigned and kept as U+0098 so that
// every byte survives a round trip.
constexpr std::array<char16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

char16_t ByteToUnicode(unsigned char b) { return b < 0x80 ? char16_t(b) : kHigh[b - 0x80]; }

// -1 when the code page has no such character.
int UnicodeToByte(char32_t u) {
  if (u < 0x80) return int(u);
  // The index plus 0x80 is the byte: U+0410 stands at index 64, which gives 0xC0.
  for (int i = 0; i < 128; ++i)
    if (kHigh[i] == u) return 0x80 + i;
  return -1;
}

// The Cyrillic capitals lie in two blocks at different distances from their small letters: U+0410
// becomes U+0430, but U+0401 becomes U+0451. U+0490 is outside both blocks and needs its own line.
char32_t UnicodeLower(char32_t u) {
  if (u >= 'A' && u <= 'Z') return u + 0x20;
  if (u >= 0x0410 && u <= 0x042F) return u + 0x20;
  if (u >= 0x0400 && u <= 0x040F) return u + 0x50;
  if (u == 0x0490) return 0x0491;
  return u;
}

struct Tables {
  std::array<char, 256> Lower{};
  std::array<char, 256> Latin{};
  Tables() {
    for (int b = 0; b < 256; ++b) {
      // Goes byte to code point to lower case and back: 0xA8 is U+0401, its small letter U+0451 is
      // byte 0xB8. A byte whose small letter had no place in the code page would stay as it is.
      int lower = UnicodeToByte(UnicodeLower(ByteToUnicode(static_cast<unsigned char>(b))));
      Lower[b] = static_cast<char>(lower < 0 ? b : lower);
      Latin[b] = static_cast<char>((b >= 'A' && b <= 'Z') ? b + 0x20 : b);
    }
  }
};

const Tables& Table() {
  // A local static is built at the first call, so initializers of other static objects can use it
  // too.
  static const Tables t;
  return t;
}

// Three bytes are enough, because the input comes from ByteToUnicode and fits in 16 bits. U+0410
// becomes 0xD0 0x90.
void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += char(u);
  } else if (u < 0x800) {
    out += char(0xC0 | (u >> 6));
    out += char(0x80 | (u & 0x3F));
  } else {
    out += char(0xE0 | (u >> 12));
    out += char(0x80 | ((u >> 6) & 0x3F));
    out += char(0x80 | (u & 0x3F));
  }
}

// Next code point of UTF-8 text, or -1 on a malformed sequence.
long NextUtf8(std::string_view s, size_t& i) {
  // The caller must keep i below s.size(). i moves past every byte read, also when the sequence
  // turns out malformed.
  auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int extra = (b >= 0xF0 && b < 0xF8) ? 3 : (b >= 0xE0) ? 2 : (b >= 0xC2) ? 1 : -1;
  // i is already past the lead byte, so this makes sure the remaining bytes exist before they are
  // read.
  if (extra < 0 || i + size_t(extra) > s.size()) return -1;
  // Keeps only the lead byte's payload: 0x1F for one following byte, 0x0F for two, 0x07 for three.
  // For 0xD0 0x90 that is 0x10, then 0x10 << 6 | 0x10 = 0x410.
  long u = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    auto c = static_cast<unsigned char>(s[i++]);
    if ((c & 0xC0) != 0x80) return -1;
    u = (u << 6) | (c & 0x3F);
  }
  constexpr long kLeast[] = {0, 0x80, 0x800, 0x10000};
  return u < kLeast[extra] ? -1 : u;  // overlong forms would smuggle in other bytes
}

}  // namespace

char16_t AnsiToUnicode(char c) { return ByteToUnicode(static_cast<unsigned char>(c)); }

std::u16string ToUtf16(std::string_view ansi) {
  std::u16string out;
  out.reserve(ansi.size());
  for (char c : ansi) out += ByteToUnicode(static_cast<unsigned char>(c));
  return out;
}

std::string FromUtf16(std::u16string_view wide, bool* lossless) {
  std::string out;
  out.reserve(wide.size());
  bool ok = true;
  for (size_t i = 0; i < wide.size(); ++i) {
    char32_t u = wide[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < wide.size()) ++i;  // a pair is never in the code page
    int b = (u >= 0xD800 && u <= 0xDFFF) ? -1 : UnicodeToByte(u);
    if (b < 0) ok = false;
    out += static_cast<char>(b < 0 ? '?' : b);
  }
  // Written on success as well, so the caller need not set it beforehand.
  if (lossless) *lossless = ok;
  return out;
}

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size() * 2);
  for (char c : ansi) AppendUtf8(out, ByteToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::optional<std::string> Utf8ToAnsi(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // No step here: NextUtf8 advances i by the length of the sequence.
  for (size_t i = 0; i < utf8.size();) {
    long u = NextUtf8(utf8, i);
    // The test for -1 must come before the cast, which would turn it into a huge code point.
    int b = u < 0 ? -1 : UnicodeToByte(char32_t(u));
    if (b < 0) return std::nullopt;
    out += static_cast<char>(b);
  }
  return out;
}

// char may be signed; without the cast a Cyrillic byte would be a negative index.
char AnsiLower(char c) { return Table().Lower[static_cast<unsigned char>(c)]; }

const char* AnsiLowerMap() { return Table().Lower.data(); }

std::string AnsiLowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = AnsiLower(c);
  return out;
}

bool SameText(std::string_view a, std::string_view b) {
  // Folding maps one byte to one byte, so texts of different length can never be equal.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AnsiLower(a[i]) != AnsiLower(b[i])) return false;
  return true;
}

char LatinLower(char c) { return Table().Latin[static_cast<unsigned char>(c)]; }

std::string LatinLowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LatinLower(c);
  return out;
}

bool SameTextLatin(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LatinLower(a[i]) != LatinLower(b[i])) return false;
  return true;
}

}  // namespace remont
