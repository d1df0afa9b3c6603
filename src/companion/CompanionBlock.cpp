/*
 * Turns companion messages into little-endian frames and back, and request blocks into a command
 * and a name. Arriving pieces go to Append; Next is then called until it yields nothing, because
 * one piece may complete several frames. Both work on one buffer, in which Start marks what has
 * been given out. A frame that announces too much data stops the reader for good.
 */
#include "companion/CompanionBlock.h"

namespace remont {
namespace {

uint64_t ReadLittle(std::string_view bytes, size_t offset, size_t size) {
  uint64_t value = 0;
  // Without the unsigned cast a byte from 0x80 up would be sign-extended into the higher bytes.
  // Bytes 9A 06 give 0x9A + 0x06 * 256 = 1690.
  for (size_t i = 0; i < size; ++i) value |= uint64_t(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  return value;
}

void PutLittle(std::string& out, uint64_t value, size_t size) {
  for (size_t i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::optional<CompanionRequest> ReadCompanionBlock(std::string_view block) {
  if (block.size() < kCompanionNameOffset) return std::nullopt;
  CompanionRequest request;
  request.Command = static_cast<uint16_t>(ReadLittle(block, 0, 2));
  std::string_view name = block.substr(kCompanionNameOffset, kCompanionNameMax);
  request.Name = std::string(name.substr(0, name.find('\0')));
  return request;
}

std::string MakeCompanionBlock(uint16_t command, std::string_view name) {
  std::string block;
  PutLittle(block, command, 2);
  // Fourteen zero bytes carry the block from the two-byte command to offset 16, where the name
  // begins.
  block.append(kCompanionNameOffset - 2, '\0');
  block.append(name);
  block.push_back('\0');
  return block;
}

std::string EncodeCompanionMessage(const CompanionMessage& message) {
  std::string out;
  PutLittle(out, message.Message, 4);
  PutLittle(out, message.WParam, 8);
  PutLittle(out, message.LParam, 8);
  PutLittle(out, message.Data.size(), 4);
  return out + message.Data;
}

void CompanionFrameReader::Append(std::string_view bytes) {
  if (IsBroken) return;
  // Drops the frames already given out in one move, so Start has to return to 0 with it.
  Buffer.erase(0, Start);
  Start = 0;
  Buffer.append(bytes);
}

std::optional<CompanionMessage> CompanionFrameReader::Next() {
  if (IsBroken || Pending() < kCompanionFrameHead) return std::nullopt;
  const std::string_view frame = std::string_view(Buffer).substr(Start);
  const uint64_t size = ReadLittle(frame, 20, 4);
  // Checked before waiting for the data, so a huge announced size cannot make the buffer grow
  // towards it.
  if (size > kCompanionDataMax) {
    IsBroken = true;
    Buffer.clear();
    Start = 0;
    return std::nullopt;
  }
  // Start has not moved, so the same head is read again after the next Append.
  if (frame.size() < kCompanionFrameHead + size) return std::nullopt;
  CompanionMessage message;
  message.Message = static_cast<uint32_t>(ReadLittle(frame, 0, 4));
  message.WParam = ReadLittle(frame, 4, 8);
  message.LParam = ReadLittle(frame, 12, 8);
  message.Data = std::string(frame.substr(kCompanionFrameHead, size));
  Start += kCompanionFrameHead + size;
  return message;
}

}  // namespace remont
