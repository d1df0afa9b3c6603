// Reading a structure file and building its screen in the loader's order.
#include "interpreter/StructureLoader.h"

#include <QMouseEvent>

#include "archive/ResourceLoader.h"
#include "controls/PageStack.h"
#include "controls/SkinnedWindow.h"
#include "controls/WindowFrame.h"
#include "ini/IniReader.h"
#include "interpreter/InterpreterMessages.h"
#include "interpreter/LoadWatch.h"
#include "interpreter/ScreenInterpreter.h"
#include "interpreter/StructureLoader.h"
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

StructureLoader::StructureLoader(ResourceLoader& loader, const std::string& structName) {
  std::string text;
  loader.LoadResource(text, structName);
  Reader = std::make_unique<IniReader>(structName, text);
  for (const std::string& s : Reader->ReadWholeSections()) {
    WorkList.push_back({s, Reader->ReadString(s, "master", ""), false});
    Children[AnsiLowerCase(WorkList.back().Master)].push_back(WorkList.size() - 1);
  }
}

std::string StructureLoader::TypeOf(const std::string& name) const {
  return AnsiLowerCase(Reader->ReadString(name, "type", ""));
}

int StructureLoader::CountForms() const {
  int forms = 0;
  for (const WorkEntry& e : WorkList)
    if (TypeOf(e.Name) == "form") ++forms;
  return forms;
}

void StructureLoader::EachForm(const std::function<void(const std::string& name)>& make) {
  for (WorkEntry& e : WorkList) {
    if (e.Taken || TypeOf(e.Name) != "form") continue;
    e.Taken = true;
    make(e.Name);
    Form = AnsiLowerCase(e.Name);
  }
}

void StructureLoader::EachMenu(const std::function<void(const std::string& name)>& make) {
  for (WorkEntry& e : WorkList) {
    if (e.Taken || TypeOf(e.Name) != "pop_menu") continue;
    e.Taken = true;
    make(e.Name);
  }
}

// Walks the list again until a whole walk makes nothing; what is left has a master
// that does not exist or holds nothing.
void StructureLoader::EachObject(const Make& make) {
  for (bool madeAny = true; madeAny;) {
    madeAny = false;
    for (size_t i = 0; i < WorkList.size(); ++i) {
      WorkEntry& e = WorkList[i];
      if (e.Taken || !(e.Master.empty() || AnsiLowerCase(e.Master) == Form)) continue;
      e.Taken = true;
      madeAny = true;
      std::string name = e.Name;
      if (QWidget* made = make(nullptr, name, TypeOf(name))) MakeChildren(make, made, name, 1);
    }
  }
}

// Entries are marked, not removed, so the walk goes on with the entry that followed the
// one just made however many deeper children were taken meanwhile.
void StructureLoader::MakeChildren(const Make& make, QWidget* container, const std::string& name, int level) {
  const auto children = Children.find(AnsiLowerCase(name));
  if (children == Children.end()) return;
  // A copy: the list is read on while deeper objects are made.
  const std::vector<std::size_t> entries = children->second;
  for (std::size_t i : entries) {
    WorkEntry& e = WorkList[i];
    if (e.Taken) continue;
    e.Taken = true;
    if (level == kMaxNesting) {
      if (FirstTooDeep.empty()) FirstTooDeep = e.Name;
      continue;
    }
    std::string child = e.Name;
    if (QWidget* made = make(container, child, TypeOf(child))) MakeChildren(make, made, child, level + 1);
  }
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

  Reading = std::make_unique<StructureLoader>(Ctx.Loader, window->StructName());
  Ctx.Cursors.RegisterProgramCursors();

  if (!Reading->HasSections()) {
    built = true;
    Ctx.Prompts.ShowMessage(messages::NoData(window->StructName()));
    return;
  }
  if (int forms = Reading->CountForms(); forms != 1) {
    built = true;
    Reading->Done();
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
    Reading->Done();
    Saved.ReadFavorite();
    if (Saved.SavesPosition()) Saved.RestorePosition();
    throw;
  }
  Reading->Done();

  // A screen built for checking runs nothing.
  if (!Watch) ExecuteActionText(window->LoadAction());
  // The favourites are the form's matter ("reg_dat").
  if (Watch) Watch->Applying(Reading->FormName(), "");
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
  Reading->EachForm([&](const std::string& name) {
    std::string color = Reading->Structure().ReadString(name, "color", "");
    MakeObject(window, name, "form");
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
  });
}

void ScreenInterpreter::MenuPass() {
  Reading->EachMenu([&](const std::string& name) { MakeObject(WindowForm.data(), name, "pop_menu"); });
}

// An object on the page paints the page in the window's page colour.
void ScreenInterpreter::ObjectPass() {
  Reading->EachObject([&](QWidget* container, const std::string& name, const std::string& type) -> QWidget* {
    if (container) return MakeObject(container, name, type);
    QWidget* made = MakeObject(Page(), name, type);
    if (WindowForm->PageColor() != 0) Page()->SetColor(ToQColor(WindowForm->PageColor()));
    return made;
  });
  if (!Reading->TooDeep().empty()) Errors.ReportError(messages::NestedTooDeep(Reading->TooDeep(), kMaxNesting));
}

}  // namespace remont
