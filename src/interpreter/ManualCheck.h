#pragma once
// The manual checker for authors: builds every structure file of a manual as the viewer
// would, with the viewer's own loader, types and commands, and lists what the viewer would
// reject, leave out or never find, instead of showing it one box at a time.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ini/IniReader.h"
#include "support/Text.h"

namespace remont {

class ArchiveReader;
class ResourceLoader;

struct CheckFinding {
  std::string File;
  std::string Section;  // empty for the file as a whole
  std::string Key;      // empty for the object as a whole
  bool Error = true;    // else a warning
  std::string Message;  // code page 1251
};

// "file: [section] key: error: message"; the parts that are empty are left out.
std::string FormatFinding(const CheckFinding& finding);

// What the program's fixed screens are, as the shell knows them.
struct FixedScreens {
  // The commands each fixed screen's owner knows, by structure file name.
  std::map<std::string, StringList> OwnerCommandNames;
  // The files loaded onto the main window, one page each.
  StringList MainWindowFiles;
  // Every structure file a window of the program loads, whatever the manual holds.
  StringList WindowFiles;
};

// One structure file of the manual as further checks read it.
struct CheckedFile {
  std::string Name;
  IniReader Ini;
  StringList Sections;
};

// What further checks are given: the manual's structure files in name order, the
// loader the viewer would use (its boxes become findings), and the program's screens.
struct CheckedManual {
  const std::vector<CheckedFile>& Files;
  ResourceLoader& Loader;
  const FixedScreens& Screens;
};

using FurtherCheck = std::function<void(const CheckedManual&, std::vector<CheckFinding>&)>;

class ManualCheck {
 public:
  ManualCheck(ArchiveReader& pack, FixedScreens screens);

  // Run after the screens are built, in the order added.
  void Add(FurtherCheck check) { Further.push_back(std::move(check)); }

  // Every finding, file by file in name order, then those of the further checks.
  std::vector<CheckFinding> Run();

 private:
  ArchiveReader& Pack;
  FixedScreens Screens;
  std::vector<FurtherCheck> Further;
};

}  // namespace remont
