/*
 * Gathers five screens' command names under their structure names, then names the two structures
 * of the main window; the two braced parts must keep the order of the members of FixedScreens.
 */
#include "shell/ProgramScreens.h"

#include "printing/PrintTexts.h"
#include "printing/TfrmPreviewForm.h"
#include "shell/ShellTexts.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmSearch.h"
#include "shell/TfrmTesaurus.h"

namespace remont {

FixedScreens ProgramScreens() {
  return {{{shell::MainStructName(), MainScreenCommandNames()},
           {shell::ShowStructName(), ShowScreenCommandNames()},
           {shell::SearchStructName(), SearchCommandNames()},
           {shell::TesaurusStructName(), TesaurusCommandNames()},
           {print::PrintStructName(), PreviewCommandNames()}},
          {shell::MainStructName(), shell::ShowStructName()}};
}

}  // namespace remont
