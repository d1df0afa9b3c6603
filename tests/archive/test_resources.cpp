#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ArchiveFixture.h"
#include "archive/ArchiveMessages.h"
#include "archive/ResourceBytes.h"
#include "archive/ResourceLoader.h"
#include "common/Ansi.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "support/TempCopyFolder.h"

namespace remont {
namespace {

using test::A;

unsigned ModeOf(const std::string& native) {
  struct stat st {};
  return ::lstat(native.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// An archive in a folder that also holds loose files, as a manual ships.
class ResourcesTest : public test::ArchiveFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OpenItems({{"both.txt", "archive", 0},
                           {"html\\page1.htm", "page1", 1},
                           {"html\\a.htm", "a-archive", 0},
                           {"pics\\x.bmp", "ARC", 0},
                           {"pics/y.bmp", "slashed", 0}}));
    Folder.Write("both.txt", "disk");
    Folder.Write("a.htm", "a-disk");
    Folder.Write("pics/x.bmp", "DISK");
    Folder.Write("Disk/Only.TXT", "only");
  }
  // An absolute name on another drive exactly as long as BaseDir before "a.htm".
  std::string OtherDriveName() const { return "D:\\" + std::string(Pack.BaseDir.size() - 4, 'x') + "\\a.htm"; }

  // The last folder of BaseDir, to climb out of it and back in.
  std::string FolderName() const {
    const std::string dir = DropSlash(Pack.BaseDir);
    return dir.substr(dir.rfind('\\') + 1);
  }

  ResourceLoader Loader{Pack, Prompts};
};

TEST_F(ResourcesTest, LoadResourceTriesTheArchiveThenTheDisk) {
  struct Case {
    std::string name;
    std::string bytes;  // empty: not found
  } cases[] = {
      {"both.txt", "archive"},
      {"Html\\Page1.HTM", "page1"},  // scrambled in the archive
      {Pack.BaseDir + "html\\a.htm", "a-archive"},
      {Pack.BaseDir + "HTML\\A.HTM", "a-archive"},
      {OtherDriveName(), "a-disk"},  // cut by length only, then found on disk
      {"pics/x.bmp", "DISK"},        // "/" misses the archive; the disk look-up turns it into "\"
      {"pics/y.bmp", "slashed"},
      {"disk\\only.txt", "only"},     // the disk ignores case
      {"sub\\..\\both.txt", "disk"},  // archive keys are literal, disk names climb within the folder
      {"Missing.TXT", ""},
      {Pack.BaseDir + "missing.htm", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prompts.Log.clear();
    std::string target = "untouched";
    Loader.LoadResource(target, c.name);
    if (c.bytes.empty()) {
      EXPECT_EQ(target, "untouched");
      EXPECT_EQ(Messages(), std::vector<std::string>{NotFoundText(c.name)});
      EXPECT_FALSE(Loader.ResourceExists(c.name));
      EXPECT_EQ(Messages().size(), 1u);
    } else {
      EXPECT_EQ(target, c.bytes);
      EXPECT_TRUE(Messages().empty());
    }
    // The quiet look-up finds the same and says nothing.
    Prompts.Log.clear();
    std::string quiet = "untouched";
    EXPECT_EQ(Loader.TryLoadResource(quiet, c.name), !c.bytes.empty());
    EXPECT_EQ(quiet, c.bytes.empty() ? "untouched" : c.bytes);
    // And into storage that is not cleared first, from the archive or the disk.
    ResourceBytes bytes;
    bytes.Assign("untouched");
    EXPECT_EQ(Loader.TryLoadResource(bytes, c.name), !c.bytes.empty());
    EXPECT_EQ(bytes.View(), c.bytes.empty() ? "untouched" : c.bytes);
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(ResourcesTest, NotFoundMessageNamesTheResourceAsWritten) {
  std::string target;
  Loader.LoadResource(target, A("Страница.HTM"));
  // "Не найден файл " in code page 1251, a line break, then the name unchanged.
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"\xCD\xE5 \xED\xE0\xE9\xE4\xE5\xED \xF4\xE0\xE9\xEB \r\n" + A("Страница.HTM")});
  Prompts.Log.clear();
  Loader.LoadResource(target, "");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ResourcesTest, ResourceExistsLooksOnDiskBesideTheProgram) {
  struct Case {
    std::string name;
    bool exists;
  } cases[] = {
      {"Both.TXT", true},
      {Pack.BaseDir + "html\\a.htm", true},
      {"pics/y.bmp", true},
      {"a.htm", false},                     // on disk beside the archive, but not beside the program
      {Folder.Logical() + "a.htm", false},  // beside the archive, outside the program's folder
      {"missing.htm", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Loader.ResourceExists(c.name), c.exists);
  }
  EXPECT_TRUE(Messages().empty());
}

// Whatever the name, nothing is read from outside the manual's folder: a name that climbs
// above it, with either separator, or names a file elsewhere by its drive, is not found,
// with the archive open or loose files alone. /etc/passwd stands for any file outside.
TEST_F(ResourcesTest, ANameThatLeavesTheManualsFolderIsNotFound) {
  const std::string climb = [] {
    std::string up;
    for (int i = 0; i < 32; ++i) up += "..\\";
    return up;
  }();
  const std::string names[] = {
      climb + "etc\\passwd",
      "../../../../../../../../../../../../../../../../etc/passwd",
      "html\\..\\..\\" + climb + "etc\\passwd",
      "..\\" + FolderName() + "\\both.txt",  // out and back in is out
      "Z:\\etc\\passwd",
      "z:/etc/passwd",
      Pack.BaseDir + "..\\" + FolderName() + "\\both.txt",
      "C:..\\..\\etc\\passwd",
      // The look-up that ignores case finds nothing outside either.
      "..\\" + FolderName() + "\\BOTH.TXT",
      "DISK\\..\\..\\" + FolderName() + "\\Disk\\ONLY.txt",
      "HTML\\..\\..\\..\\ETC\\PASSWD",
  };
  ASSERT_TRUE(FileExists("Z:\\etc\\passwd"));
  for (const bool archive : {true, false}) {
    if (!archive) Pack.CloseArchive();
    for (const std::string& name : names) {
      SCOPED_TRACE(name + (archive ? " with the archive" : " on loose files"));
      Prompts.Log.clear();
      std::string target = "untouched";
      Loader.LoadResource(target, name);
      EXPECT_EQ(target, "untouched");
      EXPECT_EQ(Messages(), std::vector<std::string>{NotFoundText(name)});
      EXPECT_FALSE(Loader.TryLoadResource(target, name));
      EXPECT_FALSE(Loader.ResourceExists(name));
    }
    // Names that stay inside are still found.
    std::string target;
    EXPECT_TRUE(Loader.TryLoadResource(target, "pics\\..\\disk\\.\\only.txt"));
    EXPECT_EQ(target, "only");
  }
}

// The copy is plain: it goes to the process's own folder, never the shared one.
TEST_F(ResourcesTest, ExtractToTempWritesANewBmaFileOnlyTheUserCanRead) {
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t messages;
  } cases[] = {{"html\\page1.htm", "page1", 0}, {"missing.txt", "", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prompts.Log.clear();
    const std::string file = Loader.ExtractToTemp(c.name);
    ASSERT_FALSE(file.empty());
    const std::string folder = TempCopyDir();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(file.substr(0, folder.size()), folder);
    EXPECT_EQ(file.substr(folder.size(), 3), "BMA");
    EXPECT_EQ(ModeOf(NativePath(file)), 0600u);
    EXPECT_EQ(ModeOf(NativePath(DropSlash(folder))), 0700u);
    std::string content = "x";
    EXPECT_TRUE(ReadFileBytes(file, content));
    EXPECT_EQ(content, c.bytes);
    EXPECT_EQ(Messages().size(), c.messages);
    EXPECT_TRUE(RemoveFile(file));
  }
  const std::string first = Loader.ExtractToTemp("both.txt");
  const std::string second = Loader.ExtractToTemp("both.txt");
  EXPECT_NE(first, second);
  EXPECT_TRUE(RemoveFile(first));
  EXPECT_TRUE(RemoveFile(second));
}

TEST_F(ResourcesTest, ALoadedResourceHoldsTheWholeResourceOrNothing) {
  EXPECT_EQ(LoadedResource(Loader, "BOTH.txt").Bytes(), "archive");
  EXPECT_TRUE(LoadedResource(Loader, "missing.txt").Empty());
  EXPECT_EQ(Messages().size(), 1u);
}

TEST(StripBaseDir, CutsAbsoluteNamesByTheBaseLength) {
  struct Case {
    std::string name, base, expected;
  } cases[] = {
      {"C:\\Man\\html\\a.htm", "C:\\Man\\", "html\\a.htm"},
      {"D:\\x\\y\\a.htm", "C:\\Man\\", "a.htm"},
      {"html\\a.htm", "C:\\Man\\", "html\\a.htm"},
      {"C:\\Man\\", "C:\\Man\\", ""},
      {"C:\\a", "C:\\Man\\", "C:\\a"},  // shorter than the base
      {"C:\\Man\\a.htm", "", "C:\\Man\\a.htm"},
      {"", "C:\\Man\\", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StripBaseDir(c.name, c.base), c.expected);
  }
}

}  // namespace
}  // namespace remont
