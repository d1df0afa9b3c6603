#pragma once
// Structure files read with the profile-string rules: section and key names ignore
// case, the first of duplicate keys counts, values are trimmed and at most 2047
// characters, name lists are cut at 16384 bytes.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "support/Text.h"

namespace remont {

class IniReader {
 public:
  // FileName is a logical path; a missing file reads as empty.
  explicit IniReader(const std::string& fileName);
  // The same rules over text already in memory, known by name: no copy on disk.
  IniReader(std::string name, std::string_view text);

  StringList ReadSections() const;
  // The same less a last name cut short by the buffer: cut, it may read as another
  // section's name.
  StringList ReadWholeSections() const;
  StringList ReadSection(const std::string& section) const;  // key names in file order
  std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const;
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;

  const std::string& FileName() const { return Name; }

  // Longest value handed out; the profile functions read into a 2048-character buffer.
  static constexpr std::size_t kMaxValueLength = 2047;
  // Room for the names of a list: a 16384-byte buffer less its two closing NULs.
  static constexpr std::size_t kListRoom = 16384 - 2;

 private:
  struct Key {
    std::string Name;
    std::string Value;
  };
  struct Section {
    std::string Name;
    std::vector<Key> Keys;
  };
  void Parse(std::string_view text);
  const Section* FindSection(const std::string& name) const;
  const Key* FindKey(const std::string& section, const std::string& key) const;

  std::string Name;
  std::vector<Section> Sections;
  // Lower-cased name -> index of the first section of that name.
  std::unordered_map<std::string, std::size_t> FirstSection;
};

}  // namespace remont
