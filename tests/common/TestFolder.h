#pragma once
// A fresh folder under the system's temporary folder for one test, removed afterwards.
// Names are logical paths, as the code under test expects them.
#include <filesystem>
#include <string>
#include <string_view>

#include "support/FileSystem.h"
#include "support/Paths.h"

namespace remont::test {

class TestFolder {
 public:
  TestFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "remont-test-XXXXXX").string();
    native_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
    logical_ = LogicalPath(native_).value_or("") + "\\";
  }
  ~TestFolder() {
    std::error_code ec;
    if (!native_.empty()) std::filesystem::remove_all(native_, ec);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // Logical folder name with a trailing backslash.
  const std::string& Logical() const { return logical_; }
  const std::string& Native() const { return native_; }
  // Writes a file given by a name relative to the folder ("\" or "/" between parts).
  std::string Write(std::string_view relative, std::string_view bytes) const {
    std::string logical = logical_;
    for (char c : relative) logical += (c == '/') ? '\\' : c;
    std::filesystem::path p = NativePath(logical);
    std::filesystem::create_directories(p.parent_path());
    WriteFileBytes(logical, bytes);
    return logical;
  }

 private:
  std::string native_;
  std::string logical_;
};

// Makes a test folder the program's folder for as long as it lives: a manual's loose
// files are read from nowhere else.
class ProgramFolder {
 public:
  explicit ProgramFolder(const TestFolder& folder) { SetAppDir(folder.Logical()); }
  ~ProgramFolder() { SetAppDir(""); }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;
};

}  // namespace remont::test
