/*
 * Gathers the structure file names and owner commands of the fixed screens into one value for the
 * manual checker.
 */
#include "shell/ProgramScreens.h"

#include "printing/PrintPreviewWindow.h"
#include "printing/PrintTexts.h"
#include "shell/MainWindow.h"
#include "shell/SearchWindow.h"
#include "shell/ShellTexts.h"
#include "shell/ThesaurusWindow.h"

namespace remont {

FixedScreens ProgramScreens() {
  // The lists are matched by position, so their order matters. The about screen stands only in the
  // last, having no command list here.
  return {{{shell::MainStructName(), MainScreenCommandNames()},
           {shell::ShowStructName(), ShowScreenCommandNames()},
           {shell::SearchStructName(), SearchCommandNames()},
           {shell::ThesaurusStructName(), ThesaurusCommandNames()},
           {print::PrintStructName(), PreviewCommandNames()}},
          {shell::MainStructName(), shell::ShowStructName()},
          {shell::MainStructName(), shell::ShowStructName(), shell::SearchStructName(), shell::ThesaurusStructName(),
           shell::AboutStructName(), print::PrintStructName()}};
}

}  // namespace remont
