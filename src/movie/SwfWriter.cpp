#include "movie/SwfWriter.h"

#include <zlib.h>

#include <cmath>
#include <stdexcept>

#include "support/CodePage.h"

namespace remont {
namespace {

constexpr int kTagShowFrame = 1;
constexpr int kTagSetBackgroundColor = 9;
constexpr int kTagDoAction = 12;
constexpr uint8_t kActionGetUrl = 0x83;

void PutLe(std::string& out, uint32_t v, int count) {
  for (int i = 0; i < count; ++i) out += char((v >> (8 * i)) & 0xFF);
}

// A RECT from 0 to the size in twips: five bits of field width, four fields, padded.
std::string Rect(int width, int height) {
  const uint32_t fields[4] = {0, uint32_t(width) * 20, 0, uint32_t(height) * 20};
  int nbits = 1;  // a sign bit
  for (uint32_t f : fields)
    while ((f >> (nbits - 1)) != 0) ++nbits;
  std::string out;
  uint32_t acc = 0;
  int used = 0;
  auto put = [&](uint32_t v, int count) {
    for (int i = count - 1; i >= 0; --i) {
      acc = (acc << 1) | ((v >> i) & 1);
      if (++used == 8) {
        out += char(acc);
        acc = 0;
        used = 0;
      }
    }
  };
  put(uint32_t(nbits), 5);
  for (uint32_t f : fields) put(f, nbits);
  if (used) out += char(acc << (8 - used));
  return out;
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
  for (int shift : {16, 8, 0}) rgb += char((sketch.Background >> shift) & 0xFF);
  PutTag(rest, kTagSetBackgroundColor, rgb);
  for (int frame = 0; frame < sketch.Frames; ++frame) {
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
