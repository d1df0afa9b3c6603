#include "shell/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>

#include "archive/ArchiveReader.h"
#include "controls/WindowFrame.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/ModalRun.h"
#include "interpreter/OwnerCommands.h"
#include "interpreter/ScreenInterpreter.h"
#include "platform/CompanionWindow.h"
#include "platform/ErrorBoundary.h"
#include "platform/QtText.h"
#include "platform/StartupProbe.h"
#include "shell/AboutWindow.h"
#include "shell/AfterFirstPaint.h"
#include "shell/SearchWindow.h"
#include "shell/ShellTexts.h"
#include "shell/ThesaurusWindow.h"
#include "support/Paths.h"
#include "support/UserPrompts.h"
#include "views/PageView.h"

namespace remont {
namespace {

// The commands that concern the main window as a whole, by the screen they come from.
const OwnerCommands<MainWindow>& MainScreenCommands() {
  static const OwnerCommands<MainWindow> table{{"go_main", &MainWindow::GoMain}, {"about", &MainWindow::About}};
  return table;
}

const OwnerCommands<MainWindow>& ShowScreenCommands() {
  static const OwnerCommands<MainWindow> table{{"go_main_menu", &MainWindow::GoMainMenu},
                                               {"go_find", &MainWindow::GoFind},
                                               {"go_tesaurus", &MainWindow::GoThesaurus},
                                               {"about", &MainWindow::About}};
  return table;
}

// Built anew for each opening and gone when closed, its interpreter with it. A window
// whose building stopped at a fault is not shown: its box has said why.
template <class Window>
void OpenModal(QPointer<SkinnedWindow>& slot, QWidget* owner, InterpreterContext& context) {
  auto* window = new Window(owner, context);
  slot = window;
  if (window->FormCreate()) ShowModal(*window);
  delete slot.data();
}

}  // namespace

StringList MainScreenCommandNames() { return MainScreenCommands().Names(); }
StringList ShowScreenCommandNames() { return ShowScreenCommands().Names(); }

MainWindow::MainWindow(InterpreterContext& context, ArchiveReader& pack) : Context(context), Pack(pack) {
  setObjectName("frmMain");
  setWindowTitle(ToWide(shell::MainCaption()));
  resize(775, 513);
}

MainWindow::~MainWindow() { FormCloseQuery(); }

void MainWindow::FormCreate() {
  Pack.OpenArchive(FullPath(shell::ArchiveFileName()));  // without it, resources come from the disk
  MarkStartupPhase("archive");
  BuildMainScreen();
}

void MainWindow::BuildScreens() {
  BuildMainScreen();
  BuildShowScreen();
}

namespace {

std::unique_ptr<ScreenInterpreter> BuildScreen(MainWindow& window, InterpreterContext& context, const std::string& name,
                                               std::function<void(const ParsedAction&)> owner) {
  auto interpreter = std::make_unique<ScreenInterpreter>(&window, name, context);
  RunGuarded(context.Prompts, [&] { interpreter->LoadStructure(); });
  interpreter->SetOwnerHandler(std::move(owner));
  return interpreter;
}

}  // namespace

void MainWindow::BuildMainScreen() {
  MainScreen =
      BuildScreen(*this, Context, shell::MainStructName(), [this](const ParsedAction& a) { MainScreenAction(a); });
  MarkStartupPhase("main-screen");
  MainScreen->Activate();
  MarkStartupPhase("activate");
}

// The main menu stays the screen shown: building the viewing screen turns to its page,
// with the window's painting off, and back again at the end.
void MainWindow::BuildShowScreen() {
  if (ShowScreen || Closed) return;
  ShowScreen =
      BuildScreen(*this, Context, shell::ShowStructName(), [this](const ParsedAction& a) { ShowScreenAction(a); });
  MarkStartupPhase("show-screen");
  if (MainScreen) MainScreen->Activate();
}

void MainWindow::BuildAfterFirstPaint(std::function<void()> others) {
  Later = new AfterFirstPaint(*this, [this, others = std::move(others)] {
    if (Closed) return;  // the archive is closed by then
    BuildShowScreen();
    if (others) others();
  });
}

void MainWindow::BuildLaterNow() {
  if (Later) Later->RunNow();
}

// A command of the main menu may come from its own timer or load action, not the user.
void MainWindow::MainScreenAction(const ParsedAction& action) {
  BuildLaterNow();
  RunOwnerCommand(MainScreenCommands(), *this, action, Context.Prompts);
}

void MainWindow::ShowScreenAction(const ParsedAction& action) {
  RunOwnerCommand(ShowScreenCommands(), *this, action, Context.Prompts);
}

void MainWindow::GoMain(const ParsedAction& action) {
  Skin()->SetPainting(false);
  ShowScreen->Activate();
  RunGuarded(Context.Prompts, [&] { ShowScreen->ExecuteActionText(TextAfter(action.Action, "//")); });
  Skin()->SetPainting(true);
}

void MainWindow::GoMainMenu(const ParsedAction&) { MainScreen->Activate(); }

// Without a search screen in the manual the command is not the main window's either.
void MainWindow::GoFind(const ParsedAction& action) {
  if (!SearchForm || !SearchForm->HasScreen()) return Context.Prompts.ShowMessage(action.Action);
  SearchForm->ShowSearch();
}

void MainWindow::GoThesaurus(const ParsedAction&) { OpenModal<ThesaurusWindow>(ThesaurusForm, this, Context); }

void MainWindow::About(const ParsedAction&) { OpenModal<AboutWindow>(AboutForm, this, Context); }

void MainWindow::OpenPage(const std::string& name) {
  BuildLaterNow();
  if (!ShowScreen) return;
  ShowScreen->Activate();
  if (PageView* view = ShowScreen->Lookups().Get<PageView>("html_see"))
    RunGuarded(Context.Prompts, [&] {
      view->LoadPage(name);
      view->SyncTree(name);
    });
}

void MainWindow::BringForward() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
  if (QGuiApplication::platformName() == QLatin1String("xcb")) BringWindowForward(static_cast<unsigned long>(winId()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  FormCloseQuery();
  event->accept();
  QCoreApplication::quit();  // the search and preview windows end with the main window
}

void MainWindow::FormCloseQuery() {
  if (Closed) return;
  Closed = true;
  if (SearchForm) SearchForm->StopSearch();  // the scan reads the archive and the viewing screen
  Pack.CloseArchive();
  AskWindowsToClose(shell::CompanionTitle());
  // The closing command may be one of theirs, still running.
  FreeScreen(MainScreen);
  FreeScreen(ShowScreen);
}

}  // namespace remont
