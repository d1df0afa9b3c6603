/*
 * Checks how a request block is packed and read, and how frames are cut back out of a byte stream.
 * The block tests build bytes with MakeCompanionBlock or by hand and compare the command and name
 * that ReadCompanionBlock returns. The stream tests encode messages, feed the bytes to a
 * CompanionFrameReader through Append and take frames with Next until it has none; Broken tells
 * whether the stream is still usable.
 */
#include <gtest/gtest.h>

#include "common/Ansi.h"
#include "companion/CompanionBlock.h"

namespace remont {
namespace {

std::string Block(uint16_t command, const std::string& name, bool zero) {
  std::string block = MakeCompanionBlock(command, name);
  // MakeCompanionBlock ends the name with a zero byte, so dropping the last byte leaves a name
  // that runs to the end of the block.
  if (!zero) block.pop_back();
  return block;
}

TEST(CompanionBlock, TheNameEndsAtItsZeroByteAfter274BytesOrAtTheEndOfTheBlock) {
  const std::string long274(274, 'n');
  struct Case {
    const char* name;
    std::string block;
    uint16_t command;
    std::string expected;
  } cases[] = {
      {"a name and its zero byte", Block(0, "html\\a.htm", true), 0, "html\\a.htm"},
      {"code page text as it came", Block(1, test::A("Схема.bmp"), true), 1, test::A("Схема.bmp")},
      {"the end of the block ends the name", Block(0, "a.htm", false), 0, "a.htm"},
      {"274 bytes without a zero byte are read whole", Block(0, long274, false), 0, long274},
      {"a longer name is cut at 274 bytes", Block(0, long274 + "tail", false), 0, long274},
      {"bytes after the zero byte are not read", Block(0, std::string("a\0b", 3), true), 0, "a"},
      {"the command is little-endian", Block(0x0102, "x", true), 0x0102, "x"},
      {"the reserved bytes are not read", std::string("\x01\0", 2) + std::string(14, '\xff') + "p", 1, "p"},
      {"command and reserved bytes alone: an empty name", std::string(16, '\0'), 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto request = ReadCompanionBlock(c.block);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Command, c.command);
    EXPECT_EQ(request->Name, c.expected);
  }
}

TEST(CompanionBlock, ABlockShorterThanCommandAndReservedBytesIsNotARequest) {
  // The command and the reserved bytes take 2 + 14 = 16 bytes, so 15 is the longest block refused.
  for (size_t size : {0u, 1u, 2u, 15u}) EXPECT_FALSE(ReadCompanionBlock(std::string(size, '\0'))) << size;
}

TEST(CompanionBlock, FramesComeBackWholeWhateverPiecesTheStreamDeliversThemIn) {
  const CompanionMessage first{kCopyDataMessage, 0x1122334455667788u, 3, MakeCompanionBlock(0, "a.htm")};
  const CompanionMessage second{kCompanionAnswer, 42, 0, ""};
  const std::string stream = EncodeCompanionMessage(first) + EncodeCompanionMessage(second);
  for (size_t piece : {1u, 7u, 24u, 1000u}) {
    SCOPED_TRACE(piece);
    CompanionFrameReader reader;
    std::vector<CompanionMessage> got;
    // One piece may hold part of a frame or finish two, so Next is drained after every Append.
    for (size_t at = 0; at < stream.size(); at += piece) {
      reader.Append(std::string_view(stream).substr(at, piece));
      while (auto m = reader.Next()) got.push_back(*m);
    }
    ASSERT_EQ(got.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      const CompanionMessage& want = i == 0 ? first : second;
      EXPECT_EQ(got[i].Message, want.Message);
      EXPECT_EQ(got[i].WParam, want.WParam);
      EXPECT_EQ(got[i].LParam, want.LParam);
      EXPECT_EQ(got[i].Data, want.Data);
    }
    EXPECT_FALSE(reader.Broken());
  }
}

TEST(CompanionBlock, AFrameAnnouncingTooMuchDataBreaksTheStream) {
  CompanionMessage huge{kCopyDataMessage, 0, 0, std::string(kCompanionDataMax + 1, 'x')};
  CompanionFrameReader reader;
  // Just the head goes in, so the announced length alone must break the stream, before any data
  // arrives.
  reader.Append(EncodeCompanionMessage(huge).substr(0, kCompanionFrameHead));
  EXPECT_FALSE(reader.Next());
  EXPECT_TRUE(reader.Broken());
  // A good frame after the break is not returned: a broken reader stays broken.
  reader.Append(EncodeCompanionMessage({kCopyDataMessage, 0, 0, "ok"}));
  EXPECT_FALSE(reader.Next());
}

}  // namespace
}  // namespace remont
