#include "shell/TfrmAbout.h"

#include "interpreter/InterpreterContext.h"
#include "interpreter/TSkStract.h"
#include "platform/ErrorBoundary.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"

namespace remont {

TfrmAbout::TfrmAbout(QWidget* owner, InterpreterContext& context) : TSkForm(owner), Context(context) {
  setObjectName("frmAbout");
  setWindowTitle(ToWide(shell::AboutCaption()));
  resize(370, 230);
}

// The screen, and with it the temporary copy of its structure file, goes before the
// window's controls do.
TfrmAbout::~TfrmAbout() { FreeScreen(AboutStract); }

void TfrmAbout::FormCreate() {
  AboutStract = std::make_unique<TSkStract>(this, shell::AboutStructName(), Context);
  RunGuarded(Context.Prompts, [&] { AboutStract->LoadStructure(); });
  AboutStract->Activate();
}

}  // namespace remont
