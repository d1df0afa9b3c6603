#include "shell/TfrmMain.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "archive/TDatPack.h"
#include "controls/TSkinForm.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/ModalRun.h"
#include "interpreter/OwnerCommands.h"
#include "interpreter/TSkStract.h"
#include "platform/CompanionWindow.h"
#include "platform/ErrorBoundary.h"
#include "platform/QtText.h"
#include "shell/ShellTexts.h"
#include "shell/TfrmAbout.h"
#include "shell/TfrmSearch.h"
#include "shell/TfrmTesaurus.h"
#include "support/Paths.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

// The commands that concern the main window as a whole, by the screen they come from.
const TOwnerCommands<TfrmMain>& MainScreenCommands() {
  static const TOwnerCommands<TfrmMain> table{{"go_main", &TfrmMain::GoMain}, {"about", &TfrmMain::About}};
  return table;
}

const TOwnerCommands<TfrmMain>& ShowScreenCommands() {
  static const TOwnerCommands<TfrmMain> table{{"go_main_menu", &TfrmMain::GoMainMenu},
                                              {"go_find", &TfrmMain::GoFind},
                                              {"go_tesaurus", &TfrmMain::GoTesaurus},
                                              {"about", &TfrmMain::About}};
  return table;
}

// Built anew for each opening and gone when closed, its interpreter with it.
template <class Window>
void OpenModal(QPointer<TSkForm>& slot, QWidget* owner, InterpreterContext& context) {
  auto* window = new Window(owner, context);
  slot = window;
  window->FormCreate();
  ShowModal(*window);
  delete slot.data();
}

}  // namespace

StringList MainScreenCommandNames() { return MainScreenCommands().Names(); }
StringList ShowScreenCommandNames() { return ShowScreenCommands().Names(); }

TfrmMain::TfrmMain(InterpreterContext& context, TDatPack& pack) : Context(context), Pack(pack) {
  setObjectName("frmMain");
  setWindowTitle(ToWide(shell::MainCaption()));
  resize(775, 513);
}

TfrmMain::~TfrmMain() { FormCloseQuery(); }

void TfrmMain::FormCreate() {
  Pack.OpenArchive(FullPath(shell::ArchiveFileName()));  // without it, resources come from the disk
  BuildScreens();
}

void TfrmMain::BuildScreens() {
  auto build = [this](const std::string& name, void (TfrmMain::*handler)(const RHelpAction&)) {
    auto stract = std::make_unique<TSkStract>(this, name, Context);
    RunGuarded(Context.Prompts, [&] { stract->LoadStructure(); });
    stract->SetOwnerHandler([this, handler](const RHelpAction& action) { (this->*handler)(action); });
    return stract;
  };
  MainStract = build(shell::MainStructName(), &TfrmMain::MainScreenAction);
  ShowStract = build(shell::ShowStructName(), &TfrmMain::ShowScreenAction);
  MainStract->Activate();
}

void TfrmMain::MainScreenAction(const RHelpAction& action) {
  RunOwnerCommand(MainScreenCommands(), *this, action, Context.Prompts);
}

void TfrmMain::ShowScreenAction(const RHelpAction& action) {
  RunOwnerCommand(ShowScreenCommands(), *this, action, Context.Prompts);
}

void TfrmMain::GoMain(const RHelpAction& action) {
  Skin()->SetPainting(false);
  ShowStract->Activate();
  RunGuarded(Context.Prompts, [&] { ShowStract->ExecuteActionText(TextAfter(action.Action, "//")); });
  Skin()->SetPainting(true);
}

void TfrmMain::GoMainMenu(const RHelpAction&) { MainStract->Activate(); }

// Without a search screen in the manual the command is not the main window's either.
void TfrmMain::GoFind(const RHelpAction& action) {
  if (!SearchForm || !SearchForm->HasScreen()) return Context.Prompts.ShowMessage(action.Action);
  SearchForm->ShowSearch();
}

void TfrmMain::GoTesaurus(const RHelpAction&) { OpenModal<TfrmTesaurus>(TesaurusForm, this, Context); }

void TfrmMain::About(const RHelpAction&) { OpenModal<TfrmAbout>(AboutForm, this, Context); }

void TfrmMain::closeEvent(QCloseEvent* event) {
  FormCloseQuery();
  event->accept();
  QCoreApplication::quit();  // the search and preview windows end with the main window
}

void TfrmMain::FormCloseQuery() {
  if (Closed) return;
  Closed = true;
  if (SearchForm) SearchForm->StopSearch();  // the scan reads the archive and the viewing screen
  Pack.CloseArchive();
  AskWindowsToClose(shell::CompanionTitle());
  // The closing command may be one of theirs, still running.
  FreeScreen(MainStract);
  FreeScreen(ShowStract);
}

}  // namespace remont
