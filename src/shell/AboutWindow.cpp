#include "shell/AboutWindow.h"

#include "interpreter/InterpreterContext.h"
#include "interpreter/ScreenInterpreter.h"
#include "platform/ErrorBoundary.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"

namespace remont {

AboutWindow::AboutWindow(QWidget* owner, InterpreterContext& context) : SkinnedWindow(owner), Context(context) {
  setObjectName("frmAbout");
  setWindowTitle(ToWide(shell::AboutCaption()));
  resize(370, 230);
}

// The screen, and with it the temporary copy of its structure file, goes before the
// window's controls do.
AboutWindow::~AboutWindow() { FreeScreen(AboutScreen); }

void AboutWindow::FormCreate() {
  AboutScreen = std::make_unique<ScreenInterpreter>(this, shell::AboutStructName(), Context);
  RunGuarded(Context.Prompts, [&] { AboutScreen->LoadStructure(); });
  AboutScreen->Activate();
}

}  // namespace remont
