/*
 * Sets up and tears down one screen on a skinned window and routes the window's events to it. The
 * constructor wires the screen's parts over one shared registry of controls and turns the frame's
 * painting off. Activate brings the screen's page forward and points the window's callbacks at
 * this interpreter, replacing those set before. Actions from the window go through Guarded, and
 * the destructor saves what it needs from live controls before it clears the registry.
 */
#include "interpreter/ScreenInterpreter.h"

#include "archive/ResourceLoader.h"
#include "controls/LoadedThemes.h"
#include "controls/PageStack.h"
#include "controls/SkinnedWindow.h"
#include "controls/ThemeEngine.h"
#include "controls/WindowFrame.h"
#include "ini/IniReader.h"
#include "interpreter/QuietReports.h"
#include "interpreter/ReadingPlace.h"
#include "platform/ErrorBoundary.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "support/UserPrompts.h"
#include "views/PageView.h"

namespace remont {
namespace {

// Theme files are read from the disk; a manual may also carry them in its archive.
ThemeReader ThemeReaderFor(ResourceLoader& loader) {
  // The reader keeps a reference to the loader, so the loader must outlive it. A file on the disk
  // wins over one in the archive; when ManualPath gives an empty path, only the archive is asked.
  return [&loader](const std::string& path) -> std::optional<std::string> {
    const std::string inside = ManualPath(path);  // never a file outside the program's folder
    if (std::optional<std::string> disk = inside.empty() ? std::nullopt : ReadThemeFromDisk(inside)) return disk;
    std::string bytes;
    if (!loader.TryLoadResource(bytes, ThemeFileName(path))) return std::nullopt;
    return bytes;
  };
}

}  // namespace

// The parts hold references to one another, so the declaration order in the class matters: Made
// and Errors come before Finder, and Finder before Saved, MenuBuilder and Shape.
ScreenInterpreter::ScreenInterpreter(SkinnedWindow* window, const std::string& structName, InterpreterContext& context)
    : WindowForm(window),
      Ctx(context),
      Errors(context.Prompts, window),
      Finder(Made, context.Types, Errors),
      Saved(context.Settings, window, Finder, Errors),
      MenuBuilder(window, context.Prompts, Finder, Saved),
      Shape(window, Made, context.Types, Finder),
      Commands{Finder,
               Saved,
               MenuBuilder,
               Shape,
               context,
               WindowForm,
               [this](QObject* control) { ControlClicked(control); }} {
  window->Skin()->SetPainting(false);
  window->Skin()->OnMaximize = [self = QPointer<ScreenInterpreter>(this)] {
    if (self) self->Glue().WindowMaximizing();
  };
  SkinList = std::make_unique<LoadedThemes>(window, ThemeReaderFor(context.Loader));
  Themes = new ThemeEngine(window);
  window->SetOnAction([self = QPointer<ScreenInterpreter>(this)](const ParsedAction& a) {
    if (self) self->GuardedAction(a);
  });
  window->SetStructName(structName);
}

ScreenInterpreter::~ScreenInterpreter() {
  Reading.reset();
  SkinnedWindow* window = WindowForm.data();
  // Guarded because an exception that leaves a destructor ends the program.
  if (Saved.SavesPosition() && window) RunGuarded(Ctx.Prompts, [this] { Saved.SavePosition(); });
  // Looks its view up in the registry, so it has to run before Made.Clear().
  SavePlace();
  if (window) {
    // Painting stays off while the controls go and is turned on again at the end, for a window
    // that lives on.
    window->Skin()->SetPainting(false);
    window->hide();
  }
  Made.Clear();
  delete Themes.data();
  SkinList.reset();
  Saved.SaveFavorites(true);
  SplashScreen.Close();
  if (window) window->Skin()->SetPainting(true);
}

void ScreenInterpreter::SavePlace() {
  if (Saved.KeptPlaceView().empty() || Saved.SettingsPath().empty()) return;
  // The named view may not be among the controls, which is no error here, so the miss stays quiet.
  const QuietReports quiet(Errors);
  if (PageView* view = Finder.Get<PageView>(Saved.KeptPlaceView()))
    RunGuarded(Ctx.Prompts, [&] { SaveReadingPlace(Saved, *view); });
}

StackPage* ScreenInterpreter::Page() const {
  SkinnedWindow* window = WindowForm.data();
  return window && window->Pages() ? window->Pages()->Page(OwnPage) : nullptr;
}

// The window may outlive this screen: its callbacks check that the screen still exists.
void ScreenInterpreter::BindWindow() {
  SkinnedWindow* window = WindowForm.data();
  QPointer<ScreenInterpreter> self(this);
  window->Skin()->OnMaximize = [self] {
    if (self) self->Glue().WindowMaximizing();
  };
  window->SetOnResized([self](int, int) {
    if (self) self->Glue().WindowResized();
  });
  window->SetOnAction([self](const ParsedAction& a) {
    if (self) self->GuardedAction(a);
  });
}

// Unlike BindWindow, this also sets OnResizing, and it leaves OnMaximize and the action callback
// as they are.
void ScreenInterpreter::BindResizing() {
  SkinnedWindow* window = WindowForm.data();
  QPointer<ScreenInterpreter> self(this);
  window->SetOnResized([self](int, int) {
    if (self) self->Glue().WindowResized();
  });
  window->Skin()->OnResizing = [self] {
    if (self) self->Glue().WindowResizing();
  };
}

void ScreenInterpreter::Activate() {
  SkinnedWindow* window = WindowForm.data();
  if (!window) return;
  if (window->Pages()) window->Pages()->SetPageIndex(OwnPage);
  BindWindow();
  // Resizes that came while the callbacks belonged to another screen did not reach this one, so
  // size and state buttons are brought up to date by hand.
  Shape.WindowResized();
  Shape.SwapStateButtons(window->Skin()->WindowState() == FrameWindowState::Maximized);
}

// Actions from the window's shortcuts and help button arrive from Qt events.
void ScreenInterpreter::GuardedAction(const ParsedAction& action) {
  Guarded([&] { ExecuteAction(action); });
}

void ScreenInterpreter::Guarded(const std::function<void()>& work) { RunGuarded(Ctx.Prompts, work); }

}  // namespace remont
