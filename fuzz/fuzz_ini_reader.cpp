// Structure files come out of the archive as temporary files; the reader must take any
// bytes and keep its limits.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "ini/IniReader.h"
#include "support/FileSystem.h"

namespace {

// One file per process in memory, removed when the fuzzer exits.
struct TempFile {
  std::string Name = "Z:\\dev\\shm\\remont-fuzz-ini-" + std::to_string(getpid()) + ".txt";
  ~TempFile() { remont::RemoveFile(Name); }
};

const std::string& TempName() {
  static const TempFile file;
  return file.Name;
}

// Names each followed by a NUL fit the list's room; the last one may end on the mark.
void CheckListFits(const remont::StringList& names) {
  std::size_t bytes = 0;
  for (const auto& n : names) {
    Check(!n.empty());
    bytes += n.size() + 1;
  }
  Check(bytes <= remont::IniReader::kListRoom + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!remont::WriteFileBytes(TempName(), std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
  remont::IniReader ini(TempName());
  remont::StringList sections = ini.ReadSections();
  CheckListFits(sections);
  for (std::size_t i = 0; i < sections.size(); ++i) {
    // Only the last name of a list can have been cut, so every other one is found.
    const std::string& section = sections[i];
    Check(i + 1 == sections.size() || ini.SectionExists(section));
    remont::StringList keys = ini.ReadSection(section);
    CheckListFits(keys);
    for (std::size_t k = 0; k < keys.size(); ++k) {
      Check(k + 1 == keys.size() || ini.ValueExists(section, keys[k]));
      Check(ini.ReadString(section, keys[k], "").size() <= remont::IniReader::kMaxValueLength);
    }
  }
  // The whole names are the list, less at most its last name, and each is a section's.
  const remont::StringList whole = ini.ReadWholeSections();
  Check(whole.size() + 1 >= sections.size() && whole.size() <= sections.size());
  for (std::size_t i = 0; i < whole.size(); ++i) Check(whole[i] == sections[i] && ini.SectionExists(whole[i]));
  return 0;
}
