#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "common/Ansi.h"
#include "common/TestFolder.h"
#include "support/FileSystem.h"
#include "support/Paths.h"

namespace remont {
namespace {

using test::A;
using test::TestFolder;

// Each leading ".." drops one folder from the base, whether or not the base ends in a backslash:
// two climbs from C:\A\B\C leave C:\A\. Surplus climbs stop at the drive root, a name with its own
// drive ignores the base, and an empty name stays empty.
TEST(Paths, JoinPathClimbsAndKeepsTheRest) {
  struct Case {
    std::string name, base, expected;
  } cases[] = {
      {"../../a.htm", "C:\\A\\B\\C", "C:\\A\\a.htm"},
      {"..\\..\\..\\..\\a.htm", "C:\\A\\", "C:\\a.htm"},
      {"..\\pic\\a.bmp", "C:\\Man\\Html\\", "C:\\Man\\pic\\a.bmp"},
      {"sub\\..\\a.htm", "C:\\Man\\Html\\", "C:\\Man\\a.htm"},  // everything before the last "..\" goes
      {"pics/a.bmp", "C:\\Man\\", "C:\\Man\\pics\\a.bmp"},
      {"a.htm", "C:\\Man", "C:\\Man\\a.htm"},
      {"D:\\x.htm", "C:\\Man\\", "D:\\x.htm"},
      {"", "C:\\Man\\", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JoinPath(c.name, c.base), c.expected);
  }
  // An empty base stands for the application folder.
  EXPECT_EQ(JoinPath("a.htm", ""), AppDir() + "a.htm");
}

TEST(Paths, PathInsideResolvesWithinTheFolderOrGivesNothing) {
  struct Case {
    std::string name, expected;  // expected empty: the name leaves the folder
  } cases[] = {
      {"html\\a.htm", "Z:\\Man\\html\\a.htm"},
      {"html/pics/../a.htm", "Z:\\Man\\html\\a.htm"},
      {"\\html\\.\\\\a.htm", "Z:\\Man\\html\\a.htm"},  // a leading separator is the folder itself
      {"/etc/passwd", "Z:\\Man\\etc\\passwd"},
      {"z:\\MAN\\a.htm", "Z:\\Man\\a.htm"},  // the folder's own name, in any case
      {"Z:/Man/a.htm", "Z:\\Man\\a.htm"},
      {"..\\a.htm", ""},
      {"../a.htm", ""},
      {"html\\..\\..\\a.htm", ""},
      {"..\\Man\\a.htm", ""},  // out and back in is out
      {"Z:\\Man\\..\\Other\\a.htm", ""},
      {"Z:\\Manual\\a.htm", ""},  // a folder whose name begins like it
      {"Z:\\etc\\passwd", ""},
      {"C:\\Man\\a.htm", ""},
      {"C:a.htm", ""},
      {"", ""},
      {"html\\..", ""},  // the folder itself is no file
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PathInside(c.name, "Z:\\Man\\"), c.expected);
  }
  EXPECT_EQ(PathInside("a.htm", "Z:\\Man"), "Z:\\Man\\a.htm");
  EXPECT_EQ(ManualPath("a.htm"), AppDir() + "a.htm");
}

TEST(Paths, FullPathAndStripAppDirUseTheApplicationFolder) {
  const std::string app = AppDir();
  // The expected values below append names directly to app, so they hold only if it ends in a
  // backslash.
  ASSERT_EQ(app.back(), '\\');
  // A leading backslash means the application folder, not the drive root, and must not leave a
  // doubled separator.
  EXPECT_EQ(FullPath("\\data\\x.txt"), app + "data\\x.txt");
  EXPECT_EQ(FullPath("x.txt"), app + "x.txt");
  EXPECT_EQ(FullPath("D:\\x"), "D:\\x");
  EXPECT_EQ(FullPath(""), "");
  EXPECT_EQ(StripAppDir(app + "html\\a.htm"), "html\\a.htm");
  EXPECT_EQ(StripAppDir("html\\a.htm"), "html\\a.htm");
  // Cutting three characters removes a drive prefix such as "Z:\".
  const std::string noColon = app.substr(3) + "a.htm";  // begins with the folder's name, but has no ":"
  EXPECT_EQ(StripAppDir(noColon), noColon);
  EXPECT_EQ(AddSlash("C:\\a"), "C:\\a\\");
  // Empty stays empty, so a blank path does not turn into a root.
  EXPECT_EQ(AddSlash(""), "");
  EXPECT_EQ(DropSlash("C:\\a\\"), "C:\\a");
}

TEST(Paths, LogicalAndNativeNamesMapThroughDriveZ) {
  EXPECT_EQ(NativePath("Z:\\opt\\remont\\"), "/opt/remont/");
  EXPECT_EQ(NativePath("z:\\opt\\\\remont/x.dat"), "/opt/remont/x.dat");
  EXPECT_EQ(NativePath("Z:\\"), "/");
  EXPECT_EQ(NativePath(A("Z:\\тест")), "/тест");
  EXPECT_EQ(NativePath("C:\\opt"), "");
  EXPECT_EQ(NativePath("opt\\x"), "");
  // The trailing separator is dropped except for the root, so callers that append a name must add
  // a backslash first.
  EXPECT_EQ(LogicalPath("/opt/remont/").value(), "Z:\\opt\\remont");
  EXPECT_EQ(LogicalPath("/").value(), "Z:\\");
  EXPECT_EQ(LogicalPath("/тест").value(), A("Z:\\тест"));
  // Code page 1251 has no codes for these characters, so there is no logical name to return.
  EXPECT_FALSE(LogicalPath("/日本").has_value());
}

// Only names starting with Z: and a separator are rewritten. Unlike NativePath, the result keeps
// its code page, and a name that maps to no disk place comes back unchanged instead of empty.
TEST(Paths, MessagesShowDiskNamesNativeAndOtherNamesAsWritten) {
  struct Case {
    const char* Name;
    std::string Logical;
    std::string Shown;
  };
  const Case cases[] = {
      {"a file on drive Z:", "Z:\\home\\u\\skins\\x.skn", "/home/u/skins/x.skn"},
      {"lower-case drive, doubled and forward separators", "z:\\opt\\\\remont/x.dat", "/opt/remont/x.dat"},
      {"a folder keeps its trailing separator", "Z:\\opt\\remont\\", "/opt/remont/"},
      {"the root", "Z:\\", "/"},
      {"Cyrillic stays in code page 1251", A("Z:\\тест\\файл.htm"), A("/тест/файл.htm")},
      {"an archive name", "html\\pages\\p1.htm", "html\\pages\\p1.htm"},
      {"another drive names no disk place", "C:\\manual\\x.htm", "C:\\manual\\x.htm"},
      {"drive-relative", "Z:x.htm", "Z:x.htm"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownName(c.Logical), c.Shown) << c.Name;
}

TEST(Paths, DiskLookUpsIgnoreCaseWhenTheExactNameIsMissing) {
  TestFolder dir;
  dir.Write("Html/Page1.HTM", "x");
  dir.Write(A("Папка/Файл.txt"), "y");
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(dir.Logical() + "html\\page1.htm", bytes));
  EXPECT_EQ(bytes, "x");
  EXPECT_TRUE(FileExists(dir.Logical() + A("ПАПКА\\файл.TXT")));
  EXPECT_TRUE(DirectoryExists(dir.Logical() + "HTML"));
  // The name does match the folder Html, but a folder does not count as a file.
  EXPECT_FALSE(FileExists(dir.Logical() + "HTML"));
  EXPECT_FALSE(FileExists(dir.Logical() + "html\\missing.htm"));
  EXPECT_EQ(DiskName(dir.Logical() + "html\\page1.htm"), "Page1.HTM");
  // With no match on disk, the last part is returned as it was given.
  EXPECT_EQ(DiskName(dir.Logical() + "html\\nothing.htm"), "nothing.htm");
  // The ".." cancels the first html and "." vanishes, then HTML and page1.htm take their spelling
  // on disk, giving Html\Page1.HTM.
  EXPECT_EQ(DiskPath(dir.Logical() + "html\\..\\HTML\\.\\page1.htm"), dir.Logical() + "Html\\Page1.HTM");
  EXPECT_EQ(DiskPath("Z:\\"), "Z:\\");

  // Writing into a folder found by case, then removing.
  EXPECT_TRUE(WriteFileBytes(dir.Logical() + "HTML\\new.htm", "n"));
  // Checked by the exact native name, which proves that the file landed in the existing Html and
  // not in a new HTML folder.
  EXPECT_TRUE(std::filesystem::exists(dir.Native() + "/Html/new.htm"));
  EXPECT_TRUE(RemoveFile(dir.Logical() + "html\\NEW.htm"));
  EXPECT_FALSE(RemoveFile(dir.Logical() + "html\\NEW.htm"));
  // Writing does not create a folder that is absent.
  EXPECT_FALSE(WriteFileBytes(dir.Logical() + "nofolder\\x.htm", "n"));
}

// Names looked for together find what each finds alone, and our own writes among them.
TEST(Paths, DiskLookUpsInABatchFindWhatEachFindsAlone) {
  TestFolder dir;
  dir.Write("Html/Page1.HTM", "x");
  dir.Write("Html/Pics/A.gif", "a");
  dir.Write(A("Папка/Файл.txt"), "y");
  const std::string names[] = {
      "Html\\Page1.HTM",    "html\\page1.htm",        "HTML\\PICS\\a.GIF",           "html\\pics",
      "html\\pics\\",       "html\\page1.htm\\x.gif", "html\\pics\\none.gif",        "html\\gone\\m1.gif",
      "html\\gone\\m2.gif", "gone\\deeper\\x.gif",    "html\\..\\HTML\\pics\\a.gif", A("ПАПКА\\файл.TXT")};
  std::vector<std::string> alone;
  for (const std::string& name : names) alone.push_back(ResolveNative(dir.Logical() + name));
  EXPECT_EQ(alone[2], dir.Native() + "/Html/Pics/A.gif");
  EXPECT_EQ(alone[7], "");
  const DiskLookUpBatch lookUps;
  for (size_t i = 0; i < alone.size(); ++i) EXPECT_EQ(ResolveNative(dir.Logical() + names[i]), alone[i]) << names[i];
  EXPECT_EQ(ResolveNative("Z:\\"), "/");
  EXPECT_FALSE(FileExists(dir.Logical() + "html\\new.htm"));
  EXPECT_TRUE(WriteFileBytes(dir.Logical() + "HTML\\New.htm", "n"));
  EXPECT_TRUE(FileExists(dir.Logical() + "html\\NEW.htm"));
  EXPECT_TRUE(RemoveFile(dir.Logical() + "html\\new.HTM"));
  EXPECT_FALSE(FileExists(dir.Logical() + "html\\new.htm"));
}

// Folders are read once and again when they change, whoever changes them: the files here
// are made, renamed and removed around the program, as another program would.
TEST(Paths, DiskLookUpsSeeWhatChangesInAFolderAfterTheFirst) {
  const auto touch = [](const std::string& native) { std::ofstream(native) << "x"; };
  // A folder whose time of change is a minute old is read once and trusted until that
  // time changes; one changed just now is read again until its time can tell a later
  // change from it.
  for (const bool changedLongAgo : {true, false}) {
    SCOPED_TRACE(changedLongAgo ? "changed long ago" : "changed just now");
    TestFolder dir;
    dir.Write("Html/Page.htm", "x");
    const std::string html = dir.Native() + "/Html";
    int changes = 0;
    const auto aged = [&] {
      if (!changedLongAgo) return;
      timespec times[2];
      clock_gettime(CLOCK_REALTIME, &times[0]);
      times[0].tv_sec -= 60 - changes++;
      times[1] = times[0];
      ASSERT_EQ(utimensat(AT_FDCWD, html.c_str(), times, 0), 0);
    };
    aged();
    EXPECT_TRUE(FileExists(dir.Logical() + "HTML\\PAGE.HTM"));
    EXPECT_FALSE(FileExists(dir.Logical() + "html\\new.htm"));
    touch(html + "/New.Htm");
    aged();
    EXPECT_TRUE(FileExists(dir.Logical() + "html\\NEW.htm"));
    std::filesystem::rename(html + "/New.Htm", html + "/Other.htm");
    aged();
    EXPECT_FALSE(FileExists(dir.Logical() + "html\\new.htm"));
    EXPECT_TRUE(FileExists(dir.Logical() + "HTML\\other.HTM"));
    std::filesystem::remove(html + "/Other.htm");
    aged();
    EXPECT_FALSE(FileExists(dir.Logical() + "html\\other.htm"));
    // A folder made again under the same name is another folder.
    std::filesystem::remove_all(html);
    std::filesystem::create_directories(html);
    touch(html + "/Again.htm");
    aged();
    EXPECT_FALSE(FileExists(dir.Logical() + "html\\page.htm"));
    EXPECT_TRUE(FileExists(dir.Logical() + "html\\again.htm"));
  }
}

// A file system keeps times in steps of a coarse clock: a change in the step of the one
// before leaves the folder's time as it was, which a recent time cannot rule out.
TEST(Paths, DiskLookUpsSeeAChangeThatLeftARecentFolderTimeAsItWas) {
  TestFolder dir;
  dir.Write("Html/Page.htm", "x");
  const std::string html = dir.Native() + "/Html";
  timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[1] = times[0];
  ASSERT_EQ(utimensat(AT_FDCWD, html.c_str(), times, 0), 0);
  EXPECT_FALSE(FileExists(dir.Logical() + "html\\new.htm"));
  std::ofstream(html + "/New.htm") << "x";
  ASSERT_EQ(utimensat(AT_FDCWD, html.c_str(), times, 0), 0);
  EXPECT_TRUE(FileExists(dir.Logical() + "html\\NEW.htm"));
}

// Of names that differ only in case the one written wins, else the same one every time.
TEST(Paths, DiskLookUpsPreferTheNameAsWrittenAmongCaseTwins) {
  TestFolder dir;
  // Written natively: our own writing finds a twin by case and writes it.
  for (const auto& [name, bytes] : {std::pair{"PIC.png", "upper"}, {"Pic.png", "mixed"}, {"pic.png", "lower"}})
    std::ofstream(dir.Native() + "/" + name) << bytes;
  struct Case {
    const char* name;
    const char* bytes;
  } cases[] = {{"Pic.png", "mixed"}, {"pic.png", "lower"}, {"PIC.png", "upper"}, {"pIc.PNG", "upper"}};
  for (const Case& c : cases) {
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(dir.Logical() + c.name, bytes)) << c.name;
    EXPECT_EQ(bytes, c.bytes) << c.name;
  }
}

TEST(Paths, TempFileNameCreatesANewEmptyFile) {
  TestFolder dir;
  const std::string a = TempFileName(dir.Logical(), "BMAX");
  const std::string b = TempFileName(dir.Logical(), "BMA");
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(a.rfind(dir.Logical() + "BMA", 0), 0u);
  EXPECT_EQ(a.substr(a.size() - 4), ".tmp");
  // Filled beforehand so that the check shows reading an empty file clears the buffer.
  std::string bytes = "not empty";
  EXPECT_TRUE(ReadFileBytes(a, bytes));
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(TempFileName(dir.Logical() + "missing\\", "BMA"), "");
  EXPECT_EQ(TempDir().back(), '\\');
}

TEST(Paths, WindowsDirIsTheApplicationDataFolder) {
  TestFolder dir;
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer from getenv; afterwards old only tells
  // whether the variable was set.
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", dir.Native().c_str(), 1);
  EXPECT_EQ(WindowsDir(), dir.Logical() + "remont\\");
  EXPECT_TRUE(DirectoryExists(WindowsDir()));
  if (old)
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace remont
