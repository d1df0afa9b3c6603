/*
 * Loads each window file the manual's screens list and reports one that cannot be loaded or has no
 * sections.
 */
#include "WindowFileCheck.h"

#include "archive/ResourceLoader.h"
#include "ini/IniReader.h"

namespace remont {

void CheckWindowFiles(const CheckedManual& manual, std::vector<CheckFinding>& findings) {
  for (const std::string& name : manual.Screens.WindowFiles) {
    std::string text;
    if (!manual.Loader.TryLoadResource(text, name)) {
      findings.push_back({name, "", "", true, "is missing: its window opens empty, after a box saying so"});
      // A file that did not load gets this one finding, not a second for lacking sections.
      continue;
    }
    if (IniReader(name, text).ReadSections().empty())
      findings.push_back({name, "", "", true, "holds no sections: its window opens empty, after a box saying so"});
  }
}

}  // namespace remont
