// A message that names a file on disk shows it as the system names it ("/opt/..."), not
// as the logical path the interpreter holds ("Z:\opt\..."); archive names stay as written.
#include <functional>

#include "archive/ResourceLoader.h"
#include "interpreter/ScreenFixture.h"
#include "platform/ErrorBoundary.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "views/PageBrowser.h"

namespace remont {
namespace {

class ShownNamesTest : public test::ScreenFixture {
 protected:
  // A file beside the program, as the user's system names it.
  static std::string OnDisk(const std::string& name) { return Utf8ToAnsi(NativePath(AppDir() + name)).value(); }

  // Every title and text shown, one after the other.
  std::string AllShown() const {
    std::string texts;
    for (const auto& shown : Prompts.Log) texts += shown.Title + "|" + shown.Text + "\n";
    return texts;
  }
};

TEST_F(ShownNamesTest, DiskFilesAreNamedNativeArchiveNamesAsWritten) {
  struct Case {
    const char* Name;
    std::function<void()> Run;
    std::string Expected;
  };
  auto build = [this](const std::string& text) {
    Archive({{"s.txt", text}});
    auto s = Screen("s.txt");
    RunGuarded(Prompts, [&] { s->LoadStructure(); });
  };
  // Full names inside the program folder are read from the archive by their rest.
  Pack.BaseDir = AppDir();
  std::string bytes;
  PageBrowser view(Loader);
  const Case cases[] = {
      {"a resource missing by its full name", [&] { Loader.LoadResource(bytes, AppDir() + "skins\\gone.gif"); },
       OnDisk("skins\\gone.gif")},
      {"a resource missing by its archive name", [&] { Loader.LoadResource(bytes, "skins\\gone.gif"); },
       "skins\\gone.gif"},
      {"a page missing by its full name",
       [&] { RunGuarded(Prompts, [&] { view.LoadPage(AppDir() + "html\\gone.htm"); }); }, OnDisk("html\\gone.htm")},
      {"the window's icon", [&] { build("[f]\ntype=form\nico=icons\\gone.ico\n"); }, OnDisk("icons\\gone.ico")},
      {"the splash picture", [&] { build("[f]\ntype=form\nsplash=gone.bmp\n"); }, OnDisk("gone.bmp")},
      {"a control's theme file", [&] { build("[f]\ntype=form\n[b]\ntype=button\nskin=obj*skins\\x.skn\n"); },
       OnDisk("skins\\x.skn")},
      {"the help file",
       [&] {
         build("[f]\ntype=form\n");
         Screen("s.txt")->ExecuteActionText("help*help\\gone.hlp");
       },
       OnDisk("help\\gone.hlp")},
      {"a structure file named in full, in the heading of its error",
       [&] {
         Archive({{"s.txt", "[f]\ntype=form\n[x]\ntype=nothing\n"}});
         Pack.BaseDir = AppDir();
         Screen(AppDir() + "s.txt")->LoadStructure();
       },
       OnDisk("s.txt") + "|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompts.Log.clear();
    c.Run();
    const std::string shown = AllShown();
    EXPECT_NE(shown.find(c.Expected), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Z:"), std::string::npos) << shown;
  }
}

}  // namespace
}  // namespace remont
