/*
 * Opens the about window in two steps: the constructor sets its caption and size, then FormCreate
 * builds its screen, which the destructor frees.
 */
#include "shell/AboutWindow.h"

#include "interpreter/ScreenInterpreter.h"
#include "shell/ScreenOpening.h"
#include "shell/ShellTexts.h"

namespace remont {

AboutWindow::AboutWindow(QWidget* owner, InterpreterContext& context) : SkinnedWindow(owner), Context(context) {
  SetUpWindow(*this, "frmAbout", shell::AboutCaption(), QSize(370, 230));
}

// The screen goes before the window's controls do.
AboutWindow::~AboutWindow() { FreeScreen(AboutScreen); }

bool AboutWindow::FormCreate() {
  // After a failed opening the screen is not activated.
  if (!OpenScreen(AboutScreen, *this, shell::AboutStructName(), Context)) return false;
  AboutScreen->Activate();
  return true;
}

}  // namespace remont
