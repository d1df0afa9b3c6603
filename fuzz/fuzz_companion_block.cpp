// Any program of the user's may write to the companion socket, so any bytes must give
// frames that say what they came as, and blocks whose name stays inside its field; the
// reader holds no more than the one frame it waits for, and nothing once broken.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "companion/CompanionBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first byte cuts the stream in two pieces, as a socket may deliver it.
  const size_t cut = size ? data[0] % (size + 1) : 0;
  remont::CompanionFrameReader reader;
  reader.Append(bytes.substr(0, cut));
  size_t used = 0;
  size_t appended = cut;
  auto drain = [&] {
    while (auto message = reader.Next()) {
      // Each frame is the bytes it came as, in the order they came.
      const std::string frame = remont::EncodeCompanionMessage(*message);
      Check(message->Data.size() <= remont::kCompanionDataMax);
      Check(bytes.substr(used, frame.size()) == frame);
      used += frame.size();
      if (auto request = remont::ReadCompanionBlock(message->Data)) {
        Check(request->Name.size() <= remont::kCompanionNameMax);
        Check(request->Name.find('\0') == std::string::npos);
      }
    }
    Check(reader.Pending() < remont::kCompanionFrameMax);
    Check(reader.Broken() ? reader.Pending() == 0 : used + reader.Pending() == appended);
  };
  drain();
  reader.Append(bytes.substr(cut));
  appended = size;
  drain();
  Check(used <= size);
  return 0;
}
