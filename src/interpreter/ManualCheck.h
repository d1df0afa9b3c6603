#pragma once
// The manual checker for authors: builds every structure file of a manual as the viewer
// would, with the viewer's own loader, types and commands, and lists what the viewer would
// reject, leave out or never find, instead of showing it one box at a time.
#include <map>
#include <string>
#include <vector>

#include "support/Text.h"

namespace remont {

class ArchiveReader;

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
};

class ManualCheck {
 public:
  ManualCheck(ArchiveReader& pack, FixedScreens screens);

  // Every finding, file by file in name order.
  std::vector<CheckFinding> Run();

 private:
  ArchiveReader& Pack;
  FixedScreens Screens;
};

}  // namespace remont
