#pragma once
// A file opened for reading only, read by position: no shared file position to move and
// no stream buffer between the file and the caller's memory.
#include <cstddef>
#include <cstdint>
#include <string>

namespace remont {

class ReadOnlyFile {
 public:
  ReadOnlyFile() = default;
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // native is an operating-system name; false when it cannot be opened.
  bool Open(const std::string& native);
  void Close();
  bool IsOpen() const { return Fd >= 0; }
  // The file's size now, or -1.
  std::int64_t Size() const;
  // Up to size bytes from offset into out; fewer at the end of the file or on an error.
  std::size_t ReadAt(std::int64_t offset, char* out, std::size_t size) const;

 private:
  int Fd = -1;
};

}  // namespace remont
