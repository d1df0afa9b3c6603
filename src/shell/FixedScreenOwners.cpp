/*
 * Pairs five screens' structure names with their command names in a new map at each call; were two
 * structure names equal, only the first one's commands would be kept.
 */
#include "shell/FixedScreenOwners.h"

#include "printing/PrintTexts.h"
#include "printing/TfrmPreviewForm.h"
#include "shell/ShellTexts.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmSearch.h"
#include "shell/TfrmTesaurus.h"

namespace remont {

std::map<std::string, StringList> FixedScreenOwnerCommands() {
  return {{shell::MainStructName(), MainScreenCommandNames()},
          {shell::ShowStructName(), ShowScreenCommandNames()},
          {shell::SearchStructName(), SearchCommandNames()},
          {shell::TesaurusStructName(), TesaurusCommandNames()},
          {print::PrintStructName(), PreviewCommandNames()}};
}

}  // namespace remont
