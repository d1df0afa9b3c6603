#include <gtest/gtest.h>

#include <zlib.h>
#include <tuple>

#include "common/Ansi.h"
#include "movie/SwfMovie.h"
#include "movie/SwfWriter.h"

namespace remont {
namespace {

using test::A;

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += char(v);
  return out;
}

auto Fields(const SwfCommand& c) { return std::tie(c.Frame, c.Command, c.Args); }

// The header of a 550 x 400 movie at 12 frames per second as authoring tools write it,
// byte for byte, with one ShowFrame and the End tag.
TEST(SwfMovie, ReadsAHeaderWrittenByHand) {
  const std::string file = Bytes({'F',  'W',  'S',  6,    25,   0,    0,    0,    0x78, 0x00, 0x05, 0x5F, 0x00,
                                  0x00, 0x0F, 0xA0, 0x00, 0x00, 0x0C, 0x01, 0x00, 0x40, 0x00, 0x00, 0x00});
  const SwfMovie m = ReadSwf(file);
  EXPECT_FALSE(m.Compressed);
  EXPECT_EQ(m.Version, 6);
  EXPECT_EQ(m.FileLength, 25u);
  EXPECT_EQ(std::tie(m.FrameSize.XMin, m.FrameSize.XMax, m.FrameSize.YMin, m.FrameSize.YMax),
            std::make_tuple(0, 11000, 0, 8000));
  EXPECT_EQ(m.WidthPixels(), 550);
  EXPECT_EQ(m.HeightPixels(), 400);
  EXPECT_DOUBLE_EQ(m.FrameRate, 12.0);
  EXPECT_EQ(m.FrameCount, 1);
  EXPECT_EQ(m.ShownFrames, 1);
  EXPECT_TRUE(m.Complete);
  EXPECT_TRUE(m.Commands.empty());
}

// Negative coordinates and a fractional rate: the RECT's fields are signed.
TEST(SwfMovie, SignedRectAndFractionalRate) {
  // nbits 3: fields -1, 1, -2, 3 -> 00011 111 001 110 011 + padding.
  const std::string file =
      Bytes({'F', 'W', 'S', 4, 0, 0, 0, 0, 0b00011111, 0b00111001, 0b10000000, 0x80, 0x07, 0x02, 0x00});
  const SwfMovie m = ReadSwf(file);
  EXPECT_EQ(std::tie(m.FrameSize.XMin, m.FrameSize.XMax, m.FrameSize.YMin, m.FrameSize.YMax),
            std::make_tuple(-1, 1, -2, 3));
  EXPECT_DOUBLE_EQ(m.FrameRate, 7.5);
  EXPECT_EQ(m.FrameCount, 2);
  EXPECT_FALSE(m.Complete);  // no tags at all
}

TEST(SwfMovie, FsCommandsByFrame) {
  const std::string longArgs(200, 'x');  // past 62 bytes the tag takes its long header
  struct Case {
    const char* name;
    SwfSketch sketch;
  } cases[] = {
      {"plain, version 6, UTF-8 inside",
       {6,
        320,
        240,
        12,
        5,
        0xFFFFFF,
        {{0, "visible", "lblEnd*0"}, {0, "html_load", A("html_see*html\\intro\\пуск.htm")}, {4, "go", longArgs}},
        false}},
      {"compressed, version 8", {8, 100, 50, 24.5, 3, 0, {{2, "form_close", ""}}, true}},
      {"version 5 keeps its code page", {5, 64, 64, 1, 2, 0, {{1, A("команда"), A("доводы")}}, false}},
      {"with a moving bar between the commands", {6, 300, 160, 12, 48, 0, {{0, "a", "1"}, {47, "b", "2"}}, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SwfMovie m = ReadSwf(WriteSwf(c.sketch));
    EXPECT_EQ(m.Compressed, c.sketch.Compressed);
    EXPECT_EQ(m.Version, c.sketch.Version);
    EXPECT_EQ(m.WidthPixels(), c.sketch.Width);
    EXPECT_EQ(m.HeightPixels(), c.sketch.Height);
    EXPECT_DOUBLE_EQ(m.FrameRate, c.sketch.FrameRate);
    EXPECT_EQ(m.FrameCount, c.sketch.Frames);
    EXPECT_EQ(m.ShownFrames, c.sketch.Frames);
    EXPECT_TRUE(m.Complete);
    ASSERT_EQ(m.Commands.size(), c.sketch.Commands.size());
    for (size_t i = 0; i < m.Commands.size(); ++i) EXPECT_EQ(Fields(m.Commands[i]), Fields(c.sketch.Commands[i]));
  }
}

// A DoAction tag (code 12, long header) holding the given action records, then a
// ShowFrame and the End tag, behind a 1 x 1 header.
std::string MovieWithActions(const std::string& actions) {
  std::string tags = Bytes({0x3F, 0x03, int(actions.size()), 0, 0, 0});
  tags += actions + Bytes({0x40, 0x00, 0x00, 0x00});
  std::string body = Bytes({0x10, 0x00, 0x00, 0x0C, 0x01, 0x00}) + tags;  // RECT nbits 2, zeros
  std::string file = "FWS" + Bytes({6});
  const uint32_t length = uint32_t(8 + body.size());
  for (int i = 0; i < 4; ++i) file += char((length >> (8 * i)) & 0xFF);
  return file + body;
}

std::string GetUrl(const std::string& url, const std::string& target) {
  const std::string payload = url + '\0' + target + '\0';
  return Bytes({0x83, int(payload.size()), 0}) + payload;
}

TEST(SwfMovie, OnlyGetUrlToFsCommandCounts) {
  const std::string actions = GetUrl("http://example.org/", "_blank") + Bytes({0x07}) /* stop */ +
                              GetUrl("fscommand:visible", "pnl*1") + Bytes({0x96, 0x02, 0x00, 0x00, 0x00}) /* push */ +
                              GetUrl("FSCommand:quit", "") + Bytes({0x00});
  const SwfMovie m = ReadSwf(MovieWithActions(actions));
  ASSERT_EQ(m.Commands.size(), 2u);
  EXPECT_EQ(Fields(m.Commands[0]), std::make_tuple(0, std::string("visible"), std::string("pnl*1")));
  EXPECT_EQ(Fields(m.Commands[1]), std::make_tuple(0, std::string("quit"), std::string()));
}

// Cut after the header or inside a tag, a movie keeps the frames it has: the player
// counts on the header's frame count.
TEST(SwfMovie, TagStreamCutShort) {
  const std::string whole = WriteSwf({6, 10, 10, 12, 4, 0, {{1, "a", "1"}, {3, "b", "2"}}, false});
  const SwfMovie full = ReadSwf(whole);
  ASSERT_EQ(full.Commands.size(), 2u);
  for (size_t cut = 18; cut < whole.size() - 1; cut += 3) {
    SCOPED_TRACE(cut);
    const SwfMovie m = ReadSwf(whole.substr(0, cut));
    EXPECT_FALSE(m.Complete);
    EXPECT_EQ(m.FrameCount, 4);
    EXPECT_LE(m.ShownFrames, 4);
    EXPECT_LE(m.Commands.size(), 2u);
  }
}

TEST(SwfMovie, MalformedFilesAreRefusedWithAReason) {
  std::string garbledZlib = WriteSwf({6, 10, 10, 12, 1, 0, {}, true});
  garbledZlib[8] = 0;  // the zlib header's first byte
  std::string cutRect = WriteSwf({6, 320, 240, 12, 1, 0, {}, false}).substr(0, 10);
  struct Case {
    const char* name;
    std::string file;
    std::string reason;
  } cases[] = {
      {"empty", "", A("нет подписи FWS или CWS")},
      {"a GIF picture", "GIF89a\x01\x00\x01\x00", A("нет подписи FWS или CWS")},
      {"lower-case signature", "fws\x06\x10\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", A("нет подписи FWS или CWS")},
      {"LZMA", "ZWS\x0D\x10\x00\x00\x00\x00\x00\x00\x00", A("LZMA")},
      {"signature only", "FWS", A("заголовок ролика неполон")},
      {"no length", std::string("FWS\x06\x10\x00", 6), A("заголовок ролика неполон")},
      {"no RECT", std::string("FWS\x06\x08\x00\x00\x00", 8), A("заголовок ролика неполон")},
      {"RECT cut", cutRect, A("заголовок ролика неполон")},
      {"no frame count", std::string("FWS\x06\x0D\x00\x00\x00\x00\x00\x0C\x00", 12), A("заголовок ролика неполон")},
      {"zlib garbled", garbledZlib, A("сжатые данные ролика повреждены")},
      {"compressed, nothing inside", std::string("CWS\x06\x20\x00\x00\x00", 8), A("заголовок ролика неполон")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadSwf(c.file);
      ADD_FAILURE() << "accepted";
    } catch (const SwfError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

// A header claiming 4 GB unpacks only what the stream holds; one whose stream holds more
// than the limit stops at the limit.
TEST(SwfMovie, UnpackingIsBounded) {
  std::string claimsMuch = WriteSwf({6, 10, 10, 12, 2, 0, {{1, "go", ""}}, true});
  for (int i = 4; i < 8; ++i) claimsMuch[size_t(i)] = char(0xFF);
  const SwfMovie m = ReadSwf(claimsMuch);
  EXPECT_EQ(m.FileLength, 0xFFFFFFFFu);
  EXPECT_TRUE(m.Complete);
  EXPECT_EQ(m.Commands.size(), 1u);

  // A header, then a tag whose long length says 80 MB of zeros follow, all compressed.
  std::string rest = Bytes({0x10, 0x00, 0x00, 0x0C, 0x01, 0x00, 0x3F, 0x03});
  const uint32_t tagLength = 80u << 20;
  for (int i = 0; i < 4; ++i) rest += char((tagLength >> (8 * i)) & 0xFF);
  rest.resize(rest.size() + tagLength, '\0');
  rest += Bytes({0x40, 0x00, 0x00, 0x00});
  uLongf packedSize = compressBound(uLong(rest.size()));
  std::string packed(packedSize, '\0');
  ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rest.data()),
                      uLong(rest.size()), 9),
            Z_OK);
  packed.resize(packedSize);
  std::string bomb = "CWS" + Bytes({6});
  const uint32_t length = uint32_t(8 + rest.size());
  for (int i = 0; i < 4; ++i) bomb += char((length >> (8 * i)) & 0xFF);
  const SwfMovie cut = ReadSwf(bomb + packed);
  EXPECT_FALSE(cut.Complete);  // the tag runs past the limit
  EXPECT_EQ(cut.ShownFrames, 0);
}

}  // namespace
}  // namespace remont

namespace remont {
namespace {

// Played once: the same frames and calls, a Stop action in the frame before the last
// ShowFrame, and the file no longer compressed.
TEST(SwfMovie, StopAtLastFramePlaysOnce) {
  SwfSketch sketch{6, 300, 160, 12, 4, 0, {{0, "a", "1"}, {3, "b", "2"}}, true, true};
  const std::string once = StopAtLastFrame(WriteSwf(sketch));
  const SwfMovie m = ReadSwf(once);
  EXPECT_FALSE(m.Compressed);
  EXPECT_EQ(m.FileLength, once.size());
  EXPECT_EQ(m.ShownFrames, 4);
  EXPECT_TRUE(m.Complete);
  ASSERT_EQ(m.Commands.size(), 2u);
  EXPECT_EQ(m.Commands[1].Frame, 3);
  const std::string stopThenShow("\x02\x03\x07\x00\x40\x00\x00\x00", 8);  // and the End tag
  EXPECT_EQ(once.substr(once.size() - stopThenShow.size()), stopThenShow);
  EXPECT_THROW(StopAtLastFrame("not a movie"), SwfError);
}

}  // namespace
}  // namespace remont
