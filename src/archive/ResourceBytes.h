#pragma once
// A resource's bytes in storage that is not cleared before it is read into: a large
// picture is written once, by the read, where a string would be zero-filled first.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace remont {

class ResourceBytes {
 public:
  const char* data() const { return Bytes.get(); }
  std::size_t size() const { return Size; }
  bool empty() const { return Size == 0; }
  std::string_view View() const { return {Bytes.get(), Size}; }

  // Room for size bytes, their contents undefined until written; what was held goes.
  char* Overwrite(std::size_t size) {
    Bytes = std::make_unique_for_overwrite<char[]>(size);
    Size = size;
    return Bytes.get();
  }
  // Keeps the first size bytes (no more than are held).
  void Truncate(std::size_t size) { Size = size < Size ? size : Size; }
  void Assign(std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(Overwrite(bytes.size()), bytes.data(), bytes.size());
    Size = bytes.size();
  }

 private:
  std::unique_ptr<char[]> Bytes;
  std::size_t Size = 0;
};

}  // namespace remont
