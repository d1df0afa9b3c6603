#pragma once
// The companion viewer's requests and our answers. The data block is the one the viewer
// has always sent; on a local socket each message travels in a frame that carries what
// the window message carried: its number, its two parameters and the data block.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace remont {

inline constexpr uint32_t kCopyDataMessage = 74;    // a request; its frame holds the block
inline constexpr uint32_t kCompanionAnswer = 1690;  // to the viewer: WParam = our window
inline constexpr uint32_t kCloseMessage = 16;       // to the viewer: we are closing
inline constexpr size_t kCompanionNameOffset = 16;
inline constexpr size_t kCompanionNameMax = 274;
inline constexpr size_t kCompanionFrameHead = 24;
// Far more than any block; a longer frame is not a companion's.
inline constexpr size_t kCompanionDataMax = 65536;
inline constexpr size_t kCompanionFrameMax = kCompanionFrameHead + kCompanionDataMax;

// ComeForward is ours, not the viewer's, and far from its numbers: a second start of the
// program hands over its page, if it names one, and the running copy comes forward.
enum class CompanionCommand : uint16_t { ShowPage = 0, PrintPicture = 1, ComeForward = 0x0100 };

struct CompanionRequest {
  uint16_t Command = 0;
  std::string Name;  // code page 1251
};

// The command and the name; none for a block too short to hold the command and the
// reserved bytes. The name ends at its first zero byte, after 274 bytes or at the end.
std::optional<CompanionRequest> ReadCompanionBlock(std::string_view block);
// What a viewer sends: command, reserved zero bytes, name and a zero byte.
std::string MakeCompanionBlock(uint16_t command, std::string_view name);

struct CompanionMessage {
  uint32_t Message = 0;
  uint64_t WParam = 0;
  uint64_t LParam = 0;
  std::string Data;
};

// Frame, little-endian: message u32, WParam u64, LParam u64, data size u32, data.
std::string EncodeCompanionMessage(const CompanionMessage& message);

// Frames as they arrive from a stream, in pieces of any size.
class CompanionFrameReader {
 public:
  void Append(std::string_view bytes);
  // The next whole frame; none until one has arrived or once the stream is broken.
  std::optional<CompanionMessage> Next();
  // A frame announced more data than any companion sends: nothing after it can be read.
  bool Broken() const { return IsBroken; }
  // Bytes appended and not yet given out as frames.
  size_t Pending() const { return Buffer.size() - Start; }

 private:
  std::string Buffer;
  size_t Start = 0;  // where the next frame begins: many small frames are not moved up one by one
  bool IsBroken = false;
};

}  // namespace remont
