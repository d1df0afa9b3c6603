/*
 * Finds a word in the page shown by the thesaurus window and reports an empty box or a missing
 * word in the status label. FormCreate builds the screen and routes its commands by name through
 * TesaurusAction to FindTez. Showing the window and finishing a search both put the focus back in
 * the edit, ready for the next word.
 */
#include "shell/TfrmTesaurus.h"

#include "controls/TSkEditBox.h"
#include "controls/TSkLabel.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/OwnerCommands.h"
#include "interpreter/TSkStract.h"
#include "platform/ErrorBoundary.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"
#include "views/TSkHtml.h"

namespace remont {
namespace {

// Built on the first call and shared by TesaurusAction and TesaurusCommandNames.
const TOwnerCommands<TfrmTesaurus>& TesaurusCommands() {
  static const TOwnerCommands<TfrmTesaurus> table{{"find_tez", &TfrmTesaurus::FindTez}};
  return table;
}

}  // namespace

StringList TesaurusCommandNames() { return TesaurusCommands().Names(); }

TfrmTesaurus::TfrmTesaurus(QWidget* owner, InterpreterContext& context) : TSkForm(owner), Context(context) {
  setObjectName("frmTesaurus");
  setWindowTitle(ToWide(shell::TesaurusCaption()));
  resize(783, 540);
}

// The screen, and with it the temporary copy of its structure file, goes before the
// window's controls do.
TfrmTesaurus::~TfrmTesaurus() { FreeScreen(TesaurusStract); }

void TfrmTesaurus::FormCreate() {
  TesaurusStract = std::make_unique<TSkStract>(this, shell::TesaurusStructName(), Context);
  RunGuarded(Context.Prompts, [&] { TesaurusStract->LoadStructure(); });
  TesaurusStract->SetOwnerHandler([this](const RHelpAction& action) { TesaurusAction(action); });
  TesaurusStract->Activate();
}

void TfrmTesaurus::showEvent(QShowEvent* event) {
  TSkForm::showEvent(event);
  FormShow();
}

void TfrmTesaurus::FormShow() { FocusEdit(); }

void TfrmTesaurus::TesaurusAction(const RHelpAction& action) {
  RunOwnerCommand(TesaurusCommands(), *this, action, Context.Prompts);
}

void TfrmTesaurus::FindTez(const RHelpAction&) {
  // Clears the last message first, so a search that succeeds leaves the label blank.
  SetStatus("");
  TSkEditBox* edit = TesaurusStract->Get<TSkEditBox>("edit_find");
  // A screen without the edit is treated like an empty one and asks for text.
  const std::string word = edit ? ToAnsi(edit->text()) : std::string();
  if (word.empty()) {
    SetStatus(shell::EnterTextStatus());
  } else if (TSkHtml* html = TesaurusStract->Get<TSkHtml>("html_see")) {
    if (!html->FindText(word)) SetStatus(shell::TextNotFoundStatus());
  }
  FocusEdit();
}

void TfrmTesaurus::SetStatus(const std::string& text) {
  if (TSkLabel* status = TesaurusStract->Get<TSkLabel>("label_status")) status->SetCaption(text);
}

void TfrmTesaurus::FocusEdit() {
  // A show event can come before FormCreate has made the screen; there is then nothing to focus.
  if (!TesaurusStract) return;
  if (TSkEditBox* edit = TesaurusStract->Get<TSkEditBox>("edit_find")) edit->setFocus();
}

}  // namespace remont
