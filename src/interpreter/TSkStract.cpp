/*
 * Ties one screen to the window it is built on: setting it up, bringing it to the front, reporting
 * its errors and taking it down. The constructor only prepares the window, theme and callbacks;
 * LoadStructure has to follow before there is a page to show. Several screens may share a window,
 * each with its own page, and Activate hands the window's callbacks to the one being shown. Work
 * that starts from window events passes through Guarded, which shows a failure to the user.
 */
#include "interpreter/TSkStract.h"

#include "archive/Resources.h"
#include "controls/TSkForm.h"
#include "controls/TSkSkin.h"
#include "controls/TSkinForm.h"
#include "controls/TTeNotebook.h"
#include "controls/TThemeEngine.h"
#include "interpreter/IniReader.h"
#include "platform/ErrorBoundary.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/FileSystem.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

// Theme files are read from the disk; a manual may also carry them in its archive.
ThemeReader ThemeReaderFor(ResourceLoader& loader) {
  // Holds the loader by reference, so the loader must outlive the skins that keep this reader. The
  // disk wins over the archive, where the theme is looked up by its file name.
  return [&loader](const std::string& path) -> std::optional<std::string> {
    if (std::optional<std::string> disk = ReadThemeFromDisk(path)) return disk;
    std::string bytes;
    if (!loader.TryLoadResource(bytes, ThemeFileName(path))) return std::nullopt;
    return bytes;
  };
}

}  // namespace

TSkStract::TSkStract(TSkForm* window, const std::string& structName, InterpreterContext& context)
    : WindowForm(window), Ctx(context) {
  SplashAutoClose = true;
  ReportErrors = true;
  window->Skin()->SetPainting(false);
  // Resizing is not bound here but at the end of LoadStructure, when the controls it has to
  // arrange exist.
  window->Skin()->OnMaximize = [self = QPointer<TSkStract>(this)] {
    if (self) self->WindowMaximizing();
  };
  SkinList = std::make_unique<TSkSkin>(window, ThemeReaderFor(context.Loader));
  ThemeEngine = new TThemeEngine(window);
  window->SetOnAction([self = QPointer<TSkStract>(this)](const RHelpAction& a) {
    if (self) self->GuardedAction(a);
  });
  // LoadStructure reads the name back from the window, so on a shared window each screen must be
  // loaded before the next is constructed.
  window->SetStructName(structName);
  SavePos = false;
}

TSkStract::~TSkStract() {
  IniReader.reset();
  TSkForm* window = WindowForm.data();
  // Saved while the window is still shown and whole, and guarded because an exception must not
  // leave a destructor.
  if (SavePos && window) RunGuarded(Ctx.Prompts, [this] { SavePosition(); });
  if (window) {
    window->Skin()->SetPainting(false);
    window->hide();
  }
  Made.Clear();
  // The window is the engine's parent and may have destroyed it already; the pointer is then null
  // and the delete does nothing.
  delete ThemeEngine.data();
  SkinList.reset();
  SaveFavorites(true);
  CloseSplash();
  if (window) window->Skin()->SetPainting(true);
}

TTePage* TSkStract::Page() const {
  TSkForm* window = WindowForm.data();
  return window && window->Pages() ? window->Pages()->Page(OwnPage) : nullptr;
}

// The window may outlive this screen: its callbacks check that the screen still exists.
void TSkStract::BindWindow() {
  TSkForm* window = WindowForm.data();
  QPointer<TSkStract> self(this);
  window->Skin()->OnMaximize = [self] {
    if (self) self->WindowMaximizing();
  };
  window->SetOnResized([self](int, int) {
    if (self) self->WindowResized();
  });
  window->SetOnAction([self](const RHelpAction& a) {
    if (self) self->GuardedAction(a);
  });
}

void TSkStract::BindResizing() {
  TSkForm* window = WindowForm.data();
  QPointer<TSkStract> self(this);
  window->SetOnResized([self](int, int) {
    if (self) self->WindowResized();
  });
  window->Skin()->OnResizing = [self] {
    if (self) self->WindowResizing();
  };
}

void TSkStract::Activate() {
  TSkForm* window = WindowForm.data();
  if (!window) return;
  // The page comes first, then the callbacks. The size and the buttons are then brought up to date
  // by hand, since the window may have changed while another screen held its callbacks.
  if (window->Pages()) window->Pages()->SetPageIndex(OwnPage);
  BindWindow();
  WindowResized();
  SwapStateButtons(window->Skin()->WindowState() == TWindowState::kwsMaximized);
}

void TSkStract::ReportError(const std::string& message) {
  if (!ReportErrors) return;
  Ctx.Prompts.ShowError(WindowForm ? ShownName(WindowForm->StructName()) : std::string(), message);
}

// Actions from the window's shortcuts and help button arrive from Qt events.
void TSkStract::GuardedAction(const RHelpAction& action) {
  Guarded([&] { ExecuteAction(action); });
}

void TSkStract::Guarded(const std::function<void()>& work) { RunGuarded(Ctx.Prompts, work); }

}  // namespace remont
