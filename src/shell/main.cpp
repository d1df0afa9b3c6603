// The program entry: one copy at a time, the three windows that live for the whole run,
// and the event loop.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "archive/ArchiveReader.h"
#include "archive/ResourceLoader.h"
#include "controls/NightLook.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/ObjectFactory.h"
#include "platform/CursorTable.h"
#include "platform/DesktopServices.h"
#include "platform/NightPreference.h"
#include "platform/QtPrompts.h"
#include "platform/QtText.h"
#include "platform/QuitSignals.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstanceLock.h"
#include "platform/StartupProbe.h"
#include "platform/ToolkitTranslation.h"
#include "printing/GoToPageDialog.h"
#include "printing/HtmlPrintService.h"
#include "printing/PrintPreviewWindow.h"
#include "shell/CommandLine.h"
#include "shell/CompanionLink.h"
#include "shell/MainWindow.h"
#include "shell/SearchWindow.h"
#include "shell/ShellTexts.h"
#include "support/TempCopyFolder.h"
#include "views/PictureWindow.h"
#include "views/SystemMedia.h"

namespace {

bool HasDisplay() {
  auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace remont;
  MarkStartupPhase("main");
  const CommandLine line = ParseCommandLine(argc, argv);
  if (line.Help || !line.Error.empty()) {
    if (!line.Error.empty()) std::fprintf(stderr, "remont: %s\n", line.Error.c_str());
    std::fputs(CommandLineHelp().c_str(), line.Help ? stdout : stderr);
    return line.Error.empty() ? 0 : 2;
  }
  if (!HasDisplay()) {
    std::fprintf(stderr, "remont: no display to show the viewer on (DISPLAY is not set).\n");
    return 1;
  }
  SingleInstanceLock lock(shell::InstanceLockName());
  const LockResult locked = lock.TryAcquire();
  if (locked == LockResult::HeldByAnother) {
    // The running copy comes forward; this one ends either way, as it always has.
    QCoreApplication asking(argc, argv);
    CompanionLink::AskRunningCopy(line.Page, CompanionLink::DefaultSocketName(), std::chrono::seconds(5));
    return 0;
  }

  // No Qt::AA_ShareOpenGLContexts: the movie module shares the drawing contexts when a
  // movie first needs them (controls/MoviePlugin), so start-up loads no GL driver.
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);  // the run ends with the main window, not the last one
  InstallToolkitTranslation(app);
  MarkStartupPhase("application");
  // Taken before anything is built; heard once the event loop runs, when a close can end it.
  QuitSignals quitSignals;
  // Sweeps what killed runs left and makes this run's folder, removed again at exit.
  ProcessTempCopies();
  QtPrompts prompts;
  // Without a lock the program still starts: refusing would leave the user with nothing.
  if (locked == LockResult::Unavailable) prompts.ShowMessage(shell::NoInstanceLock(ToAnsi(lock.FileName())));
  ArchiveReader pack(prompts);
  ResourceLoader loader(pack, prompts);
  QtSettingsStore settings(QtSettingsStore::DefaultFolder(), &prompts);
  settings.SweepLeftovers();
  SetNightLook(StartNightLook(settings));
  CursorTable cursors;
  DesktopServices desktop(&settings);
  SystemMedia media(&prompts);
  InterpreterContext context{loader, prompts, settings, cursors, DefaultObjectTypes()};
  context.Shell = &desktop;
  context.Media = &media;
  HtmlPrintService printing(context);
  context.Printing = &printing;
  prompts.PageNumberDialog = AskGoPage;
  // After the print service, which the picture window prints through.
  PictureWindows pictures({loader, desktop, prompts, context.Printing});
  context.Pictures = &pictures;

  MarkStartupPhase("services");
  MainWindow mainWindow(context, pack);
  prompts.SetParent(&mainWindow);
  mainWindow.FormCreate();
  // What the main menu does not show is built once it is on the screen, in the order it
  // was always built in, so that a broken manual's boxes come as they always came.
  std::unique_ptr<SearchWindow> searchWindow;
  std::unique_ptr<PrintPreviewWindow> previewWindow;
  std::unique_ptr<CompanionLink> companion;
  mainWindow.BuildAfterFirstPaint([&] {
    searchWindow = std::make_unique<SearchWindow>(mainWindow, context);
    searchWindow->FormCreate();
    MarkStartupPhase("search-screen");
    mainWindow.SearchForm = searchWindow.get();
    previewWindow = std::make_unique<PrintPreviewWindow>();
    MarkStartupPhase("preview-window");
    // Listening only now: a request finds every screen built.
    companion = std::make_unique<CompanionLink>(mainWindow, context);
    // Without it the program works on; only the wiring-diagram viewer cannot reach it.
    if (!companion->Listen())
      std::fprintf(stderr, "remont: no companion socket at %s\n", qPrintable(CompanionLink::DefaultSocketName()));
  });
  // A page asked for on the command line is the first screen shown.
  if (!line.Page.empty()) mainWindow.BuildLaterNow();
  if (std::getenv("REMONT_QUIT_WHEN_SHOWN")) QuitAfterFirstPaint(mainWindow);
  if (const char* target = std::getenv("REMONT_CLICK_PROBE")) QuitAfterClickShown(mainWindow, target);
  mainWindow.show();
  MarkStartupPhase("show");
  if (!line.Page.empty()) mainWindow.OpenPage(line.Page);
  quitSignals.Listen([&mainWindow](int) {
    mainWindow.close();
    QCoreApplication::quit();  // a hidden main window may have had no close to run
  });
  return app.exec();
}
