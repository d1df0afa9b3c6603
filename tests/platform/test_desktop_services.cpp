/*
 * Checks the desktop side of the platform layer against real files in temporary folders. The first
 * test makes files that differ in content, extension and execute permission and looks at how each
 * name is classified. The second runs a real shell script and reads back what it wrote, so it has
 * to wait for another process. The last puts a callback in place of the desktop and compares what
 * it received with what was stored in the settings.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>

#include "common/TestFolder.h"
#include "platform/DesktopServices.h"
#include "platform/SettingsStore.h"
#include "support/FileSystem.h"

namespace remont {
namespace {

namespace fs = std::filesystem;

// Adds the owner's permissions to whatever the file already has. Returns the logical path, the
// form ShellOpen and ClassifyShellTarget take; NativePath is needed only for calls to the file
// system.
std::string Executable(const test::TestFolder& folder, const char* name, const std::string& bytes) {
  std::string logical = folder.Write(name, bytes);
  fs::permissions(NativePath(logical), fs::perms::owner_all, fs::perm_options::add);
  return logical;
}

TEST(DesktopServices, TellsAddressesProgramsAndDocumentsApart) {
  test::TestFolder folder;
  std::string elf;
  // A copy of a real binary gives a program that has no extension to be known by.
  ASSERT_TRUE(ReadFileBytes(*LogicalPath("/bin/true"), elf));
  Executable(folder, "tool", elf);
  Executable(folder, "fix.sh", "#!/bin/sh\nexit 0\n");
  // The page may be executed like the script, yet must count as a document: the permission alone
  // does not make a program. plain.sh below is the reverse, a script without the permission.
  Executable(folder, "page.htm", "<html></html>");
  folder.Write("plain.sh", "#!/bin/sh\n");
  const std::string f = folder.Logical();
  struct Case {
    std::string Name;
    ShellTarget Is;
  };
  const Case cases[] = {
      {"http://example.com/a//b", ShellTarget::Address},
      {"mailto:desk@example.com", ShellTarget::Address},
      {f + "tool", ShellTarget::Program},
      {f + "FIX.SH", ShellTarget::Program},
      {f + "page.htm", ShellTarget::Document},
      {f + "plain.sh", ShellTarget::Document},
      {f, ShellTarget::Document},
      {f + "none.exe", ShellTarget::Missing},
      {"", ShellTarget::Missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ClassifyShellTarget(c.Name), c.Is);
  }
}

// A program gets the parameters and runs in its own folder.
TEST(DesktopServices, StartsAProgramInItsFolderWithTheParameters) {
  test::TestFolder folder;
  std::string script =
      Executable(folder, "tools/report.sh", "#!/bin/sh\necho \"$(pwd)|$1|$2\" > out.tmp\nmv out.tmp out.txt\n");
  DesktopServices().ShellOpen(script, "-a \"two words\"", "open");
  const QString out = QString::fromStdString(NativePath(folder.Logical() + "tools\\out.txt"));
  // The test does not count on the script being finished when ShellOpen returns. If out.txt has
  // not appeared after ten seconds, the open below fails the test.
  QDeadlineTimer deadline(10000);
  while (!QFile::exists(out) && !deadline.hasExpired()) QThread::msleep(10);
  QFile file(out);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // pwd may print a path with symbolic links resolved, hence canonical. The quoted words arrive as
  // one parameter: $1 is -a and $2 is two words.
  EXPECT_EQ(file.readAll().trimmed().toStdString(),
            fs::canonical(NativePath(folder.Logical() + "tools")).string() + "|-a|two words");
}

// The values are stored as the system stores them, and the desktop is given the file.
TEST(DesktopServices, TheWallpaperIsStoredUnderTheDesktopKeyAndHandedToTheDesktop) {
  QTemporaryDir store;
  QtSettingsStore settings(store.path());
  DesktopServices desktop(&settings);
  std::vector<std::string> applied;
  desktop.ApplyWallpaper = [&](const QString& file, bool tile) {
    applied.push_back(file.toStdString() + (tile ? "|tile" : "|"));
  };
  test::TestFolder folder;
  // The picture is never created; only its path is stored and passed on.
  const std::string file = folder.Logical() + "wallp.bmp";
  desktop.SetWallpaper(file, false);
  EXPECT_EQ(settings.Read("Control Panel\\Desktop", "Wallpaper"), file);
  EXPECT_EQ(settings.Read("Control Panel\\Desktop", "TileWallpaper"), "0");
  desktop.SetWallpaper(file, true);
  EXPECT_EQ(settings.Read("Control Panel\\Desktop", "TileWallpaper"), "1");
  // The settings keep the logical path, while the callback gets the native one.
  EXPECT_EQ(applied, (std::vector<std::string>{NativePath(file) + "|", NativePath(file) + "|tile"}));
}

}  // namespace
}  // namespace remont
