#pragma once
// Writes resource archives in the format ArchiveReader reads.
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace remont {

// The archive cannot be written as asked; the message says why.
class ArchiveWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DatWriter {
 public:
  // out must be an empty binary stream that can seek back (a file or a string stream).
  explicit DatWriter(std::ostream& out);

  // Stores the name byte for byte (see StoredEntryName). With the flag 1 the data is
  // stored scrambled; any other flag value is written as it is and the data as given.
  void Add(std::string_view name, std::string_view data, std::uint8_t scrambled = 0);
  // Writes the directory. An archive without entries is an empty file, which the
  // reader opens with no entries.
  void Finish();

 private:
  void Write(std::string_view bytes);

  std::ostream& Out;
  std::int64_t Position = 0;
  std::string Directory;
  bool Finished = false;
};

// An entry for BuildArchive.
struct ArchiveItem {
  std::string Name;
  std::string Data;
  std::uint8_t Scrambled = 0;
};
// The bytes of a whole archive.
std::string BuildArchive(const std::vector<ArchiveItem>& items);

// The name under which a file is stored: "/" becomes "\", lower-cased with the code
// page's mapping, as the reader looks names up.
std::string StoredEntryName(std::string_view relativeName);

// Wildcard match ignoring case: "*" any run of characters ("\" included), "?" one
// character; "/" in the pattern stands for "\".
bool NameMatches(std::string_view pattern, std::string_view name);

}  // namespace remont
