// A resource's name comes from pages, contents lists, the search index, structure files
// and the companion socket; whatever it is, the loader reads nothing from outside the
// manual's folder. A file beside that folder stands for everything outside it.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "archive/ArchiveReader.h"
#include "archive/ResourceLoader.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "support/UserPrompts.h"

namespace {

class QuietPrompts : public remont::UserPrompts {
 public:
  std::string AskOpenFile(const std::string&) override { return {}; }
  std::string AskSaveFile(const std::string&, const std::string&) override { return {}; }

 protected:
  bool PresentMessage(const std::string&, bool) override { return false; }
  bool PresentError(const std::string&, const std::string&, bool) override { return false; }
};

constexpr std::string_view kOutside = "outside the manual";

// <temp>/remont-fuzz-XXXXXX/m/ holds the manual's one file, and secret.htm lies beside m.
struct Manual {
  Manual() {
    std::string root = (std::filesystem::temp_directory_path() / "remont-fuzz-XXXXXX").string();
    if (!mkdtemp(root.data())) __builtin_trap();
    std::filesystem::create_directories(root + "/m/html");
    Folder = remont::LogicalPath(root + "/m").value() + "\\";
    Check(remont::WriteFileBytes(Folder + "html\\page.htm", "inside"));
    Check(remont::WriteFileBytes(remont::LogicalPath(root).value() + "\\secret.htm", std::string(kOutside)));
    Root = root;
  }
  ~Manual() {
    std::error_code ec;
    std::filesystem::remove_all(Root, ec);
  }
  std::string Root;
  std::string Folder;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Manual manual;
  static QuietPrompts prompts;
  static remont::ArchiveReader pack(prompts);
  static remont::ResourceLoader loader(pack, prompts);
  pack.BaseDir = manual.Folder;
  const std::string name(reinterpret_cast<const char*>(data), size);

  std::string bytes;
  const bool found = loader.TryLoadResource(bytes, name);
  if (found) Check(bytes != kOutside);
  {
    // Asked for with others, as a page's pictures are, a name finds what it finds alone.
    const remont::DiskLookUpBatch lookUps;
    std::string together;
    Check(loader.TryLoadResource(together, name) == found && together == bytes);
  }
  // What a name resolves to lies in the folder and climbs no more.
  const std::string path = remont::PathInside(name, manual.Folder);
  if (!path.empty()) {
    Check(path.compare(0, manual.Folder.size(), manual.Folder) == 0);
    Check(("\\" + path + "\\").find("\\..\\") == std::string::npos);
  }
  return 0;
}
