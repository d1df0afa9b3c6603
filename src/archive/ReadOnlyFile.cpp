/*
 * Owns one POSIX descriptor, -1 when closed; on a closed object Size gives -1 and ReadAt 0 bytes.
 */
#include "archive/ReadOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace remont {

ReadOnlyFile::~ReadOnlyFile() { Close(); }

bool ReadOnlyFile::Open(const std::string& native) {
  Close();
  Fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  return Fd >= 0;
}

void ReadOnlyFile::Close() {
  if (Fd >= 0) ::close(Fd);
  // Keeps a repeated Close, such as the destructor's, from closing a reused descriptor number.
  Fd = -1;
}

std::int64_t ReadOnlyFile::Size() const {
  struct stat info {};
  if (Fd < 0 || ::fstat(Fd, &info) != 0) return -1;
  return static_cast<std::int64_t>(info.st_size);
}

std::size_t ReadOnlyFile::ReadAt(std::int64_t offset, char* out, std::size_t size) const {
  std::size_t got = 0;
  while (got < size && Fd >= 0) {
    // A short read continues: after 100 of 256 bytes, 156 are asked for at offset + 100.
    const ssize_t n = ::pread(Fd, out + got, size - got, static_cast<off_t>(offset) + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

}  // namespace remont
