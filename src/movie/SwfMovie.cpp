#include "movie/SwfMovie.h"

#include <zlib.h>

#include <algorithm>
#include <optional>

#include "support/CodePage.h"

namespace remont {
namespace {

// The texts are written here in UTF-8 and converted once.
std::string Ansi(std::string_view utf8) { return Utf8ToAnsi(utf8).value_or(std::string(utf8)); }

constexpr size_t kHeadLength = 8;  // signature, version, file length
constexpr int kTagEnd = 0;
constexpr int kTagShowFrame = 1;
constexpr int kTagDoAction = 12;
constexpr uint8_t kActionGetUrl = 0x83;
constexpr uint8_t kActionStop = 0x07;
constexpr std::string_view kCommandPrefix = "FSCommand:";

uint32_t Le32(std::string_view b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(b[at + size_t(i)]);
  return v;
}

// Bytes read from the front of a view; a read past its end gives nothing.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : Bytes(bytes) {}
  size_t Left() const { return Bytes.size() - At; }
  std::optional<uint32_t> Le(int count) {
    if (Left() < size_t(count)) return std::nullopt;
    uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | uint8_t(Bytes[At + size_t(i)]);
    At += size_t(count);
    return v;
  }
  std::optional<std::string_view> Take(size_t count) {
    if (Left() < count) return std::nullopt;
    std::string_view part = Bytes.substr(At, count);
    At += count;
    return part;
  }
  // A string up to its zero byte, which is passed over.
  std::optional<std::string_view> Zstring() {
    size_t end = Bytes.find('\0', At);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view s = Bytes.substr(At, end - At);
    At = end + 1;
    return s;
  }
  size_t Position() const { return At; }
  // The bit fields of a RECT, high bit first, from the current byte on.
  std::optional<uint32_t> Bits(int count) {
    uint32_t v = 0;
    for (int i = 0; i < count; ++i) {
      if (At >= Bytes.size()) return std::nullopt;
      const int bit = (uint8_t(Bytes[At]) >> (7 - BitAt)) & 1;
      v = (v << 1) | uint32_t(bit);
      if (++BitAt == 8) {
        BitAt = 0;
        ++At;
      }
    }
    return v;
  }
  void AlignToByte() {
    if (BitAt != 0) {
      BitAt = 0;
      ++At;
    }
  }

 private:
  std::string_view Bytes;
  size_t At = 0;
  int BitAt = 0;
};

const std::string& CutHeaderText() {
  static const std::string text = Ansi("файл обрезан, заголовок ролика неполон");
  return text;
}

[[noreturn]] void CutHeader() { throw SwfError(CutHeaderText()); }

// The rest of a compressed movie, no longer than its header says and than the limit;
// unpacked piece by piece, so that a header claiming much costs nothing.
std::string Unpack(std::string_view packed, uint32_t wanted) {
  const size_t limit = std::min(wanted, kSwfUnpackLimit);
  std::string out;
  z_stream z{};
  if (inflateInit(&z) != Z_OK) throw SwfError(Ansi("не удалось начать распаковку ролика"));
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  z.avail_in = uInt(std::min<size_t>(packed.size(), UINT32_MAX));
  int rc = Z_OK;
  while (rc == Z_OK && out.size() < limit) {
    const size_t had = out.size();
    out.resize(std::min(limit, had + (size_t(64) << 10)));
    z.next_out = reinterpret_cast<Bytef*>(out.data() + had);
    z.avail_out = uInt(out.size() - had);
    rc = inflate(&z, Z_NO_FLUSH);
    out.resize(out.size() - z.avail_out);
  }
  inflateEnd(&z);
  // A stream that ends early or goes on past the length still gives what it made; only
  // data that is no zlib stream is refused.
  if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) throw SwfError(Ansi("сжатые данные ролика повреждены"));
  return out;
}

SwfRect ReadRect(ByteReader& r) {
  auto nbits = r.Bits(5);
  if (!nbits) CutHeader();
  int32_t fields[4];
  for (int32_t& f : fields) {
    auto v = r.Bits(int(*nbits));
    if (!v) CutHeader();
    // Signed fields: the top bit of nbits is the sign.
    f = *nbits == 0 ? 0 : int32_t(*v << (32 - *nbits)) >> (32 - *nbits);
  }
  r.AlignToByte();
  return SwfRect{fields[0], fields[1], fields[2], fields[3]};
}

// Text of a movie's string: UTF-8 from version 6 on, the author's code page before.
std::string MovieText(std::string_view s, int version) {
  if (version < 6) return std::string(s);
  return Utf8ToAnsi(s).value_or(std::string(s));
}

bool StartsWithLatin(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && SameTextLatin(s.substr(0, prefix.size()), prefix);
}

// The get-URL actions of one DoAction tag that call FSCommand. A record running past
// the tag ends the list.
void ReadActions(std::string_view tag, int frame, SwfMovie& movie) {
  ByteReader r(tag);
  while (auto code = r.Le(1)) {
    if (*code == 0) return;
    if (*code < 0x80) continue;
    auto length = r.Le(2);
    if (!length) return;
    auto payload = r.Take(*length);
    if (!payload) return;
    if (*code != kActionGetUrl) continue;
    ByteReader p(*payload);
    auto url = p.Zstring();
    auto target = p.Zstring();
    if (!url || !target || !StartsWithLatin(*url, kCommandPrefix)) continue;
    movie.Commands.push_back(SwfCommand{frame, MovieText(url->substr(kCommandPrefix.size()), movie.Version),
                                        MovieText(*target, movie.Version)});
  }
}

// lastFrameAt: where the main timeline's last ShowFrame tag starts.
void ReadTags(ByteReader& r, SwfMovie& movie, size_t& lastFrameAt) {
  for (size_t at = r.Position(); auto head = r.Le(2); at = r.Position()) {
    const int code = int(*head >> 6);
    uint32_t length = *head & 0x3F;
    if (length == 0x3F) {
      auto longLength = r.Le(4);
      if (!longLength) return;
      length = *longLength;
    }
    auto body = r.Take(length);
    if (!body) return;
    if (code == kTagEnd) {
      movie.Complete = true;
      return;
    }
    if (code == kTagShowFrame) {
      ++movie.ShownFrames;
      lastFrameAt = at;
    }
    if (code == kTagDoAction) ReadActions(*body, movie.ShownFrames, movie);
  }
}

// A movie with its tags unpacked.
struct MovieBody {
  SwfMovie Movie;
  std::string Tags;  // from the frame size on
  size_t LastFrameAt = std::string::npos;
};

MovieBody ReadBody(std::string_view bytes) {
  if (bytes.size() < 3 || bytes.substr(1, 2) != "WS" || (bytes[0] != 'F' && bytes[0] != 'C')) {
    if (bytes.substr(0, 3) == "ZWS") throw SwfError(Ansi("сжатие LZMA (ZWS) не поддерживается"));
    throw SwfError(Ansi("это не ролик Flash: нет подписи FWS или CWS"));
  }
  if (bytes.size() < kHeadLength) CutHeader();
  MovieBody body;
  SwfMovie& movie = body.Movie;
  movie.Compressed = bytes[0] == 'C';
  movie.Version = uint8_t(bytes[3]);
  movie.FileLength = Le32(bytes, 4);
  const uint32_t restLength = movie.FileLength > kHeadLength ? movie.FileLength - uint32_t(kHeadLength) : 0;
  body.Tags = movie.Compressed ? Unpack(bytes.substr(kHeadLength), restLength) : std::string(bytes.substr(kHeadLength));
  ByteReader r(body.Tags);
  movie.FrameSize = ReadRect(r);
  auto rate = r.Le(2);
  auto count = r.Le(2);
  if (!rate || !count) CutHeader();
  movie.FrameRate = double(*rate) / 256.0;  // 8.8 fixed point
  movie.FrameCount = int(*count);
  ReadTags(r, movie, body.LastFrameAt);
  return body;
}

}  // namespace

SwfMovie ReadSwf(std::string_view bytes) { return ReadBody(bytes).Movie; }

std::string StopAtLastFrame(std::string_view bytes) {
  MovieBody body = ReadBody(bytes);
  if (body.LastFrameAt == std::string::npos) return std::string(bytes);
  // A DoAction tag: its short header (code and a length of 2), Stop, the end of actions.
  const int header = kTagDoAction << 6 | 2;
  const std::string stop{char(header & 0xFF), char(header >> 8), char(kActionStop), '\0'};
  body.Tags.insert(body.LastFrameAt, stop);
  std::string out = "FWS";
  out += char(body.Movie.Version);
  const uint32_t length = uint32_t(kHeadLength + body.Tags.size());
  for (int i = 0; i < 4; ++i) out += char((length >> (8 * i)) & 0xFF);
  return out + body.Tags;
}

}  // namespace remont
