#include "movie/SwfWriter.h"

#include <zlib.h>

#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "support/CodePage.h"

namespace remont {
namespace {

constexpr int kTagShowFrame = 1;
constexpr int kTagSetBackgroundColor = 9;
constexpr int kTagDoAction = 12;
constexpr int kTagDefineShape = 2;
constexpr int kTagPlaceObject2 = 26;
constexpr int kBarId = 1;
constexpr int kBarDepth = 1;
constexpr uint8_t kActionGetUrl = 0x83;

void PutLe(std::string& out, uint32_t v, int count) {
  for (int i = 0; i < count; ++i) out += char((v >> (8 * i)) & 0xFF);
}

// Fields of the movie's bit-packed records, most significant bit first.
class BitWriter {
 public:
  void Put(uint32_t v, int count) {
    for (int i = count - 1; i >= 0; --i) {
      Acc = (Acc << 1) | ((v >> i) & 1);
      if (++Used == 8) Flush();
    }
  }
  void PutSigned(int32_t v, int count) { Put(uint32_t(v) & ((count < 32 ? (1u << count) : 0u) - 1u), count); }
  std::string Take() {
    if (Used) {
      Acc <<= 8 - Used;
      Flush();
    }
    return std::move(Out);
  }

 private:
  void Flush() {
    Out += char(Acc);
    Acc = 0;
    Used = 0;
  }
  std::string Out;
  uint32_t Acc = 0;
  int Used = 0;
};

// Bits a signed field needs to hold every value, its sign bit included.
int SignedBits(std::initializer_list<int32_t> values) {
  int bits = 2;
  for (int32_t v : values)
    while (v < -(1 << (bits - 1)) || v >= (1 << (bits - 1))) ++bits;
  return bits;
}

// A RECT from 0 to the size in twips: five bits of field width, four fields, padded.
std::string Rect(int width, int height) {
  const int32_t fields[4] = {0, width * 20, 0, height * 20};
  const int nbits = SignedBits({fields[1], fields[3]});
  BitWriter bits;
  bits.Put(uint32_t(nbits), 5);
  for (int32_t f : fields) bits.PutSigned(f, nbits);
  return bits.Take();
}

void PutTag(std::string& out, int code, const std::string& body) {
  if (body.size() < 0x3F) {
    PutLe(out, uint32_t(code << 6) | uint32_t(body.size()), 2);
  } else {
    PutLe(out, uint32_t(code << 6) | 0x3F, 2);
    PutLe(out, uint32_t(body.size()), 4);
  }
  out += body;
}

void PutRgb(std::string& out, uint32_t rgb) {
  for (int shift : {16, 8, 0}) out += char((rgb >> shift) & 0xFF);
}

// One straight edge of a shape: horizontal or vertical, by delta in twips.
void PutEdge(BitWriter& bits, int32_t delta, bool vertical) {
  const int n = SignedBits({delta});
  bits.Put(1, 1);  // an edge record
  bits.Put(1, 1);  // straight
  bits.Put(uint32_t(n - 2), 4);
  bits.Put(0, 1);  // not a general line
  bits.Put(vertical ? 1 : 0, 1);
  bits.PutSigned(delta, n);
}

// A filled rectangle of the bar's colour, a fifth of the stage wide, as tall as it.
std::string BarShape(const SwfSketch& sketch) {
  const int32_t w = sketch.Width * 4, h = sketch.Height * 20;
  std::string body;
  PutLe(body, kBarId, 2);
  body += Rect(sketch.Width / 5, sketch.Height);
  body += char(1);  // one fill style
  body += char(0);  // solid
  PutRgb(body, sketch.BarColour);
  body += char(0);  // no line styles
  BitWriter bits;
  bits.Put(1, 4);  // fill index bits
  bits.Put(0, 4);  // line index bits
  // Fill style 1 from here, starting at the origin.
  bits.Put(0b000101, 6);
  bits.Put(2, 5);
  bits.PutSigned(0, 2);
  bits.PutSigned(0, 2);
  bits.Put(1, 1);
  PutEdge(bits, w, false);
  PutEdge(bits, h, true);
  PutEdge(bits, -w, false);
  PutEdge(bits, -h, true);
  bits.Put(0, 6);  // the end of the shape
  return body + bits.Take();
}

// The bar placed on the frame's position: placed once, then moved.
std::string PlaceBar(const SwfSketch& sketch, int frame) {
  const int travel = sketch.Width - sketch.Width / 5;
  const int32_t x = sketch.Frames > 1 ? int32_t(travel * 20LL * frame / (sketch.Frames - 1)) : 0;
  std::string body(1, char(frame == 0 ? 0x06 : 0x05));  // matrix and character, or matrix and move
  PutLe(body, kBarDepth, 2);
  if (frame == 0) PutLe(body, kBarId, 2);
  const int n = SignedBits({x});
  BitWriter bits;
  bits.Put(0, 1);  // no scale
  bits.Put(0, 1);  // no rotation
  bits.Put(uint32_t(n), 5);
  bits.PutSigned(x, n);
  bits.PutSigned(0, n);
  return body + bits.Take();
}

std::string MovieText(const std::string& ansi, int version) { return version < 6 ? ansi : AnsiToUtf8(ansi); }

std::string GetUrlAction(const SwfCommand& c, int version) {
  std::string payload = "FSCommand:" + MovieText(c.Command, version);
  payload += '\0';
  payload += MovieText(c.Args, version);
  payload += '\0';
  std::string action(1, char(kActionGetUrl));
  PutLe(action, uint32_t(payload.size()), 2);
  return action + payload;
}

std::string Pack(const std::string& rest) {
  uLongf size = compressBound(uLong(rest.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(rest.data()),
                uLong(rest.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw std::runtime_error("compress2 failed");
  out.resize(size);
  return out;
}

}  // namespace

std::string WriteSwf(const SwfSketch& sketch) {
  std::string rest = Rect(sketch.Width, sketch.Height);
  PutLe(rest, uint32_t(std::lround(sketch.FrameRate * 256)), 2);
  PutLe(rest, uint32_t(sketch.Frames), 2);
  std::string rgb;
  PutRgb(rgb, sketch.Background);
  PutTag(rest, kTagSetBackgroundColor, rgb);
  if (sketch.MovingBar) PutTag(rest, kTagDefineShape, BarShape(sketch));
  for (int frame = 0; frame < sketch.Frames; ++frame) {
    if (sketch.MovingBar) PutTag(rest, kTagPlaceObject2, PlaceBar(sketch, frame));
    std::string actions;
    for (const SwfCommand& c : sketch.Commands)
      if (c.Frame == frame) actions += GetUrlAction(c, sketch.Version);
    if (!actions.empty()) PutTag(rest, kTagDoAction, actions + '\0');
    PutTag(rest, kTagShowFrame, "");
  }
  PutTag(rest, 0, "");
  std::string out = sketch.Compressed ? "CWS" : "FWS";
  out += char(sketch.Version);
  PutLe(out, uint32_t(8 + rest.size()), 4);
  return out + (sketch.Compressed ? Pack(rest) : rest);
}

}  // namespace remont
