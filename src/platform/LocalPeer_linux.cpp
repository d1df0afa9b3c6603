/*
 * Asks Linux through SO_PEERCRED for the credentials recorded when the socket was connected; a
 * negative descriptor or a failed query gives no id.
 */
#include <sys/socket.h>
#include <unistd.h>

#include "platform/LocalPeer.h"

namespace remont {

std::optional<unsigned> PeerUserId(intptr_t socketDescriptor) {
  struct ucred credentials {};
  socklen_t size = sizeof credentials;
  if (socketDescriptor < 0 ||
      ::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
    return std::nullopt;
  return credentials.uid;
}

unsigned OwnUserId() { return ::geteuid(); }

}  // namespace remont
