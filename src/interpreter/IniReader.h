#pragma once
// Structure files read with the profile-string rules: section and key names ignore
// case, the first of duplicate keys counts, values are trimmed and at most 2047
// characters, name lists are cut at 16384 bytes.
#include <string>
#include <vector>

#include "support/Text.h"

namespace remont {

class IniReader {
 public:
  // FileName is a logical path; a missing file reads as empty.
  explicit IniReader(const std::string& fileName);

  StringList ReadSections() const;
  StringList ReadSection(const std::string& section) const;  // key names in file order
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;

  const std::string& FileName() const { return Name; }

 private:
  struct Key {
    std::string Name;
    std::string Value;
  };
  struct Section {
    std::string Name;
    std::vector<Key> Keys;
  };
  const Section* FindSection(const std::string& name) const;

  std::string Name;
  std::vector<Section> Sections;
};

}  // namespace remont
