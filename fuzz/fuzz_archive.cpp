// Arbitrary bytes as "interface.dat": open it, look every entry up by name and read it.
// The look-up must agree with a scan from the end of the directory.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "archive/ArchiveReader.h"
#include "archive/ResourceBytes.h"
#include "support/CodePage.h"
#include "support/FileSystem.h"
#include "support/SilentPrompts.h"

namespace {

// The input as a file on a memory file system when there is one; removed after each run
// (libFuzzer may end the process without running destructors).
struct ArchiveFile {
  ArchiveFile(const std::uint8_t* data, std::size_t size) {
    static const std::string folder =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    Native = folder + "/fuzz_archive-" + std::to_string(getpid()) + ".dat";
    std::ofstream out(Native, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Logical = remont::LogicalPath(Native).value();
  }
  ~ArchiveFile() { std::filesystem::remove(Native); }
  std::string Native, Logical;
};

int ScanFromEnd(const remont::ArchiveReader& pack, const std::string& name) {
  for (int i = static_cast<int>(pack.Entries().size()) - 1; i >= 0; --i)
    if (pack.Entries()[static_cast<std::size_t>(i)].EntryName == name) return i;
  return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ArchiveFile file(data, size);
  remont::SilentPrompts prompts;
  remont::ArchiveReader pack(prompts);
  if (!pack.OpenArchive(file.Logical)) return 0;
  for (const remont::ArchiveEntry& entry : pack.Entries()) {
    const int index = pack.FindEntry(entry.EntryName);
    // Names with capitals are never found; every other name finds its last copy.
    const int expected = ScanFromEnd(pack, remont::AnsiLowerCase(entry.EntryName));
    if (index != expected) std::abort();
    std::string bytes;
    const bool whole = pack.ReadEntryData(bytes, index);
    if (bytes.size() > static_cast<std::size_t>(pack.FileLength())) std::abort();
    // Storage that is not cleared first gets the same bytes and the same answer.
    remont::ResourceBytes uncleared;
    if (pack.ReadEntryData(uncleared, index) != whole || uncleared.View() != bytes) std::abort();
  }
  return 0;
}
