// Commands on the screen's window and on the program: closing, window states, modal
// windows of their own structure files, running files, help, test messages.
#include <QCoreApplication>
#include <QPointer>

#include "controls/ModalScreenWindow.h"
#include "controls/NightLook.h"
#include "controls/WindowFrame.h"
#include "interpreter/CommandMessages.h"
#include "interpreter/CommandTable.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/ModalRun.h"
#include "interpreter/ScreenInterpreter.h"
#include "interpreter/WindowGlue.h"
#include "platform/NightPreference.h"
#include "support/FileSystem.h"
#include "support/Paths.h"
#include "support/ShellServices.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

void EndProgram(InterpreterContext& context, int exitCode) {
  if (context.EndProgram)
    context.EndProgram(exitCode);
  else
    QCoreApplication::exit(exitCode);
}

void FormClose(CommandCall& c) {
  CommandContext& s = c.Screen;
  SkinnedWindow* window = s.Window();
  if (!window) return;
  if (c.A1.empty()) {
    InterpreterContext& context = s.Services;
    s.Glue.SuspendImageScaling();
    window->close();
    EndProgram(context, 0);
    c.Stop = true;
    return;
  }
  // Read first: a result that is no number leaves the window as it was.
  int result = StrToInt(c.A1);
  s.Glue.SuspendImageScaling();
  SetModalResult(*window, result);
  window->close();
}

void FormMinimize(CommandCall& c) {
  if (SkinnedWindow* window = c.Screen.Window()) window->Skin()->SetWindowState(FrameWindowState::Minimized);
}

void FormMaximize(CommandCall& c) {
  CommandContext& s = c.Screen;
  SkinnedWindow* window = s.Window();
  if (!window) return;
  s.Glue.SuspendImageScaling();
  WindowFrame& frame = *window->Skin();
  bool maximized = frame.WindowState() == FrameWindowState::Maximized;
  frame.SetWindowState(maximized ? FrameWindowState::Normal : FrameWindowState::Maximized);
  s.Glue.ResumeImageScaling();
  window->update();
}

// The modal window lives for one run; it goes with its opener's window, if that goes first.
class OneRunWindow {
 public:
  explicit OneRunWindow(QWidget* owner) : Window(new ModalScreenWindow(owner)) { Window->setObjectName("frmFORM"); }
  ~OneRunWindow() { delete Window.data(); }
  OneRunWindow(const OneRunWindow&) = delete;
  OneRunWindow& operator=(const OneRunWindow&) = delete;
  ModalScreenWindow* Get() const { return Window.data(); }

 private:
  QPointer<ModalScreenWindow> Window;
};

// A file that gives no page (missing, empty, without a form object) opens nothing: the
// loader has said why, and there is no page to activate. When the modal window ends the
// program, nothing more of this action runs either.
void FormShow(CommandCall& c) {
  if (c.A1.empty()) return;
  CommandContext& s = c.Screen;
  bool ended = false;
  InterpreterContext context = s.Services;
  context.EndProgram = [&ended, &outer = s.Services](int exitCode) {
    ended = true;
    EndProgram(outer, exitCode);
  };
  OneRunWindow window(s.Window());
  ScreenInterpreter screen(window.Get(), c.A1, context);
  screen.LoadStructure();
  if (screen.Page() && !ended) {
    screen.Activate();
    if (!ShowModal(*window.Get())) c.Stop = true;
  }
  if (ended) c.Stop = true;
}

void Run(CommandCall& c) {
  ShellServices* shell = c.Screen.Services.Shell;
  if (shell && !c.A1.empty()) shell->ShellOpen(FullPath(c.A1), c.A2, "open");
}

// The desktop's handler for the help file opens it; it takes no topic.
void Help(CommandCall& c) {
  InterpreterContext& context = c.Screen.Services;
  std::string file = FullPath(c.A1);
  if (file.empty() || !FileExists(file)) {
    context.Prompts.ShowMessage(messages::FileNotFound(file));
    return;
  }
  if (context.Shell) context.Shell->ShellOpen(file, "", "open");
}

}  // namespace

// No argument switches the look over; "1" or "0" sets it. The user's choice is kept for
// the next run.
void NightLookCommand(CommandCall& c) {
  const bool on = c.A1.empty() ? !NightLookOn() : c.A1 == "1";
  SetNightLook(on);
  SaveNightLook(c.Screen.Services.Settings, on);
}

void AddWindowCommands(CommandTable& table) {
  table.Add({"form_close", FormClose});
  table.Add({"form_mini", FormMinimize});
  table.Add({"form_maxi", FormMaximize});
  table.Add({"form_show", FormShow});
  table.Add({"run", Run});
  table.Add({"help_id", [](CommandCall& c) { c.Screen.Settings.SetHelpId(c.A1); }});
  table.Add({"help", Help});
  table.Add({"test", [](CommandCall& c) { c.Screen.Services.Prompts.ShowMessage(c.A1 + "*" + c.A2); }});
  table.Add({"nil", [](CommandCall&) {}});
  table.Add({"night_look", NightLookCommand});
}

}  // namespace remont
