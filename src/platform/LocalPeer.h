#pragma once
// Who is at the other end of a local socket, as the kernel vouches for it.
#include <cstdint>
#include <optional>

namespace remont {

// The user id of the process that connected; none when the system cannot tell.
std::optional<unsigned> PeerUserId(intptr_t socketDescriptor);
unsigned OwnUserId();

}  // namespace remont
