#pragma once
// Finding the first of a few bytes sixteen at a time. memchr finds one byte as fast, but
// a text run wants three ('<' ends it, '>' spoils it, '&' needs decoding) and a call
// apiece costs more than the run itself on pages of short runs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace remont {

// Index of the first of a, b or c at or after from, or text.size().
inline std::size_t FindFirstOf(std::string_view text, std::size_t from, char a, char b, char c) {
  const char* p = text.data() + from;
  const char* end = text.data() + text.size();
#if defined(__SSE2__)
  const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), vc = _mm_set1_epi8(c);
  for (; end - p >= 16; p += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, va), _mm_cmpeq_epi8(chunk, vb)), _mm_cmpeq_epi8(chunk, vc));
    if (const int mask = _mm_movemask_epi8(hits); mask != 0)
      return static_cast<std::size_t>(p - text.data()) + static_cast<std::size_t>(__builtin_ctz(mask));
  }
#endif
  for (; p != end; ++p)
    if (*p == a || *p == b || *p == c) break;
  return static_cast<std::size_t>(p - text.data());
}

// Index of the first c in [from, to), or to. Sixteen bytes are read at a time as long as
// they lie inside text, so a short range costs one compare, not a loop.
inline std::size_t FindInRange(std::string_view text, std::size_t from, std::size_t to, char c) {
  const char* p = text.data() + from;
  const char* stop = text.data() + to;
#if defined(__SSE2__)
  const char* end = text.data() + text.size();
  const __m128i vc = _mm_set1_epi8(c);
  for (; p < stop && end - p >= 16; p += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if (const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, vc)); mask != 0) {
      const char* hit = p + __builtin_ctz(mask);
      return static_cast<std::size_t>((hit < stop ? hit : stop) - text.data());
    }
  }
#endif
  for (; p < stop; ++p)
    if (*p == c) break;
  return static_cast<std::size_t>((p < stop ? p : stop) - text.data());
}

// The tokenizer's byte classes. Blanks are tab, line feed, carriage return and space.
enum HtmlByteClass : std::uint8_t { HtmlBlank = 1, HtmlEquals = 2, HtmlTagEnd = 4, HtmlLt = 8 };

inline constexpr std::array<std::uint8_t, 256> kHtmlByteClasses = [] {
  std::array<std::uint8_t, 256> c{};
  for (unsigned char b : {' ', '\r', '\n', '\t'}) c[b] = HtmlBlank;
  c['='] = HtmlEquals;
  c['>'] = HtmlTagEnd;
  c['<'] = HtmlLt;
  return c;
}();

// Index of the first byte at or after pos of one of the classes, or doc.size().
inline std::size_t ScanToClass(std::string_view doc, std::size_t pos, std::uint8_t classes) {
  const char* p = doc.data() + pos;
  const char* end = doc.data() + doc.size();
  while (p != end && (kHtmlByteClasses[static_cast<unsigned char>(*p)] & classes) == 0) ++p;
  return static_cast<std::size_t>(p - doc.data());
}

// Index of the first byte at or after pos that is not a blank, or doc.size().
inline std::size_t SkipHtmlBlanks(std::string_view doc, std::size_t pos) {
  const char* p = doc.data() + pos;
  const char* end = doc.data() + doc.size();
  while (p != end && kHtmlByteClasses[static_cast<unsigned char>(*p)] == HtmlBlank) ++p;
  return static_cast<std::size_t>(p - doc.data());
}

}  // namespace remont
