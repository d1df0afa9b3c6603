// Reading a structure file and building its screen, in creation order: the form
// object, the pop menus, then every object on the page followed at once by what it
// holds.
#include <QMouseEvent>

#include "archive/Resources.h"
#include "controls/PageStack.h"
#include "controls/SkinnedWindow.h"
#include "controls/WindowFrame.h"
#include "interpreter/IniReader.h"
#include "interpreter/InterpreterMessages.h"
#include "interpreter/LoadWatch.h"
#include "interpreter/ScreenInterpreter.h"
#include "platform/CursorTable.h"
#include "platform/QtColor.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

// The frame paints again however the building ends.
class PaintingOnAtEnd {
 public:
  explicit PaintingOnAtEnd(SkinnedWindow* window) : Window(window) {}
  ~PaintingOnAtEnd() {
    if (Window) Window->Skin()->SetPainting(true);
  }
  PaintingOnAtEnd(const PaintingOnAtEnd&) = delete;
  PaintingOnAtEnd& operator=(const PaintingOnAtEnd&) = delete;

 private:
  QPointer<SkinnedWindow> Window;
};

}  // namespace

std::string ScreenInterpreter::TypeOf(const std::string& name) const {
  return AnsiLowerCase(IniReader->ReadString(name, "type", ""));
}

int ScreenInterpreter::CountForms() const {
  int forms = 0;
  for (const WorkEntry& e : WorkList)
    if (TypeOf(e.Name) == "form") ++forms;
  return forms;
}

void ScreenInterpreter::LoadStructure() {
  SkinnedWindow* window = WindowForm.data();
  if (!window) return;
  PaintingOnAtEnd paintingOn(window);
  bool built = false;
  struct SplashOnFailure {
    ScreenInterpreter& Interpreter;
    bool& Built;
    ~SplashOnFailure() {
      if (!Built) Interpreter.Splash().Close();
    }
  } splashGuard{*this, built};

  // Read in memory: an unscrambled copy on disk could be read by others and outlive
  // the program. A missing file says so and reads as empty.
  std::string text;
  Ctx.Loader.LoadResource(text, window->StructName());
  IniReader = std::make_unique<remont::IniReader>(window->StructName(), text);
  Ctx.Cursors.RegisterProgramCursors();

  StringList sections = IniReader->ReadSections();
  if (sections.empty()) {
    built = true;
    Ctx.Prompts.ShowMessage(messages::NoData(window->StructName()));
    return;
  }
  WorkList.clear();
  for (const std::string& s : sections) WorkList.push_back({s, IniReader->ReadString(s, "master", ""), false});
  if (int forms = CountForms(); forms != 1) {
    built = true;
    WorkList.clear();
    Errors.ReportError(messages::FormObjectCount(forms));
    return;
  }
  // Each file runs its own load action, not one a file before it left on the window.
  window->SetLoadAction({});

  try {
    WindowPass();
    MenuPass();
    ObjectPass();
  } catch (...) {
    // The building ends here, but what the user saved must still come back: leaving the
    // screen writes the position and the favourites, and would write the defaults over it.
    WorkList.clear();
    Saved.ReadFavorite();
    if (Saved.SavesPosition()) Saved.RestorePosition();
    throw;
  }
  WorkList.clear();

  // A screen built for checking runs nothing.
  if (!Watch) ExecuteActionText(window->LoadAction());
  // The favourites are the form's matter ("reg_dat").
  if (Watch) Watch->Applying(FormName, "");
  Saved.ReadFavorite();
  if (SplashScreen.ClosesItself())
    SplashScreen.Close();
  else if (QProgressBar* bar = SplashScreen.Progress())
    bar->setValue(bar->maximum());
  built = true;
  if (Saved.SavesPosition()) Saved.RestorePosition();
  window->Skin()->SetPainting(true);
  WindowGlue::HoldListHints(*this);
  BindResizing();
}

void ScreenInterpreter::WindowPass() {
  SkinnedWindow* window = WindowForm.data();
  for (WorkEntry& e : WorkList) {
    if (e.Taken || TypeOf(e.Name) != "form") continue;
    std::string color = IniReader->ReadString(e.Name, "color", "");
    e.Taken = true;
    MakeObject(window, e.Name, "form");
    if (!color.empty()) window->SetPageColor(ParseColor(color));
    if (!window->Pages()) {
      window->SetPages(new PageStack(window));
      window->Pages()->show();
      Realign(window);
      if (window->Moving()) {
        QPointer<SkinnedWindow> w(window);
        window->Pages()->OnMouseDown = [w](QMouseEvent* ev) {
          if (!w) return;
          QPoint pos = w->Pages()->mapFromGlobal(ev->globalPosition().toPoint());
          w->DragMouseDown(w->Pages(), ev->button(), ev->modifiers(), pos.x(), pos.y());
        };
      }
    } else {
      window->Pages()->AddPage(QString("p%1").arg(window->Pages()->PageCount()));
    }
    OwnPage = window->Pages()->PageIndex();
    Themes->Attach(Page());
    FormName = AnsiLowerCase(e.Name);
  }
}

void ScreenInterpreter::MenuPass() {
  for (WorkEntry& e : WorkList) {
    if (e.Taken || TypeOf(e.Name) != "pop_menu") continue;
    e.Taken = true;
    MakeObject(WindowForm.data(), e.Name, "pop_menu");
  }
}

// Walks the list again until a whole walk makes nothing; what is left has a master
// that does not exist or holds nothing.
void ScreenInterpreter::ObjectPass() {
  for (bool madeAny = true; madeAny;) {
    madeAny = false;
    for (size_t i = 0; i < WorkList.size(); ++i) {
      WorkEntry& e = WorkList[i];
      if (e.Taken || !(e.Master.empty() || AnsiLowerCase(e.Master) == FormName)) continue;
      e.Taken = true;
      madeAny = true;
      std::string name = e.Name;
      QWidget* made = MakeObject(Page(), name, TypeOf(name));
      if (WindowForm->PageColor() != 0) Page()->SetColor(ToQColor(WindowForm->PageColor()));
      if (made) MakeChildren(made, name);
    }
  }
}

// Entries are marked, not removed, so the walk goes on with the entry that followed the
// one just made however many deeper children were taken meanwhile.
void ScreenInterpreter::MakeChildren(QWidget* container, const std::string& name) {
  for (size_t i = 0; i < WorkList.size(); ++i) {
    WorkEntry& e = WorkList[i];
    if (e.Taken || !SameText(e.Master, name)) continue;
    e.Taken = true;
    std::string child = e.Name;
    if (QWidget* made = MakeObject(container, child, TypeOf(child))) MakeChildren(made, child);
  }
}

}  // namespace remont
