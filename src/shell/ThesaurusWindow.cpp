/*
 * Runs a window whose controls come from a structure file and whose one command searches the page
 * for a typed word. FormCreate has to succeed first, since it opens the screen in which the other
 * methods look up their controls. An action from that screen passes through ThesaurusAction and
 * the command table to FindTez, which answers through the status label.
 */
#include "shell/ThesaurusWindow.h"

#include "controls/Label.h"
#include "controls/LineEdit.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/OwnerCommands.h"
#include "interpreter/ScreenInterpreter.h"
#include "platform/QtText.h"
#include "shell/ScreenOpening.h"
#include "shell/ShellTexts.h"
#include "views/PageView.h"

namespace remont {
namespace {

// The announced names and the dispatch both read this table, so one new row serves both.
const OwnerCommands<ThesaurusWindow>& ThesaurusCommands() {
  static const OwnerCommands<ThesaurusWindow> table{{"find_tez", &ThesaurusWindow::FindTez}};
  return table;
}

}  // namespace

StringList ThesaurusCommandNames() { return ThesaurusCommands().Names(); }

ThesaurusWindow::ThesaurusWindow(QWidget* owner, InterpreterContext& context) : SkinnedWindow(owner), Context(context) {
  SetUpWindow(*this, "frmTesaurus", shell::ThesaurusCaption(), QSize(783, 540));
}

// The screen goes before the window's controls do.
ThesaurusWindow::~ThesaurusWindow() { FreeScreen(ThesaurusScreen); }

bool ThesaurusWindow::FormCreate() {
  if (!OpenScreen(ThesaurusScreen, *this, shell::ThesaurusStructName(), Context,
                  [this](const ParsedAction& action) { ThesaurusAction(action); }))
    return false;
  ThesaurusScreen->Activate();
  return true;
}

void ThesaurusWindow::showEvent(QShowEvent* event) {
  SkinnedWindow::showEvent(event);
  FormShow();
}

void ThesaurusWindow::FormShow() { FocusEdit(); }

void ThesaurusWindow::ThesaurusAction(const ParsedAction& action) {
  RunOwnerCommand(ThesaurusCommands(), *this, action, Context.Prompts);
}

void ThesaurusWindow::FindTez(const ParsedAction&) {
  // Clears the previous answer, so a successful search leaves the status empty.
  SetStatus("");
  LineEdit* edit = ThesaurusScreen->Lookups().Get<LineEdit>("edit_find");
  // A missing edit box counts as an empty word and gets the same status.
  const std::string word = edit ? ToAnsi(edit->text()) : std::string();
  if (word.empty()) {
    SetStatus(shell::EnterTextStatus());
  } else if (PageView* html = ThesaurusScreen->Lookups().Get<PageView>("html_see")) {
    if (!html->FindText(word)) SetStatus(shell::TextNotFoundStatus());
  }
  FocusEdit();
}

void ThesaurusWindow::SetStatus(const std::string& text) {
  if (Label* status = ThesaurusScreen->Lookups().Get<Label>("label_status")) status->SetCaption(text);
}

void ThesaurusWindow::FocusEdit() {
  // showEvent gets here whether or not a screen is open; without one there is no box to focus.
  if (!ThesaurusScreen) return;
  if (LineEdit* edit = ThesaurusScreen->Lookups().Get<LineEdit>("edit_find")) edit->setFocus();
}

}  // namespace remont
