// What keeps a screen in shape while its window changes: speed buttons that belong to
// the window state, what each type's row does around a resize (centred and proportional
// panels), images that stop fitting themselves meanwhile, and full-line hints over
// cut-off list-box lines.
#include <QApplication>
#include <QHelpEvent>

#include "controls/ControlPlacement.h"
#include "controls/ListBox.h"
#include "controls/ToolButton.h"
#include "controls/WindowFrame.h"
#include "interpreter/ObjectFactory.h"
#include "interpreter/ScreenInterpreter.h"

namespace remont {
namespace {

// Each control of the row's type that is still there: those of its list that are of its
// class.
template <class Visit>
void EachOfType(ScreenInterpreter& interpreter, const ObjectType& row, Visit visit) {
  if (!row.List) return;
  for (QObject* o : interpreter.Objects().List(*row.List).Controls()) {
    auto* control = qobject_cast<QWidget*>(o);
    if (control && (!row.Class || row.Class->cast(control))) visit(*control);
  }
}

// Every row's hook, type by type in the table's order.
void EachResizeHook(ScreenInterpreter& interpreter, std::function<void(QWidget&)> ObjectType::*hook) {
  for (const ObjectType& row : interpreter.Context().Types)
    if (row.*hook) EachOfType(interpreter, row, row.*hook);
}

// Hands the application's tooltip events to the screen that holds the list hints.
class ListHintFilter : public QObject {
 public:
  using QObject::QObject;
  QPointer<ScreenInterpreter> Holder;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip || !Holder) return false;
    return Holder->ShowListHint(watched, static_cast<QHelpEvent*>(event)->pos());
  }
};

}  // namespace

void ScreenInterpreter::WindowMaximizing() {
  SkinnedWindow* window = WindowForm.data();
  if (!window || window->MaxStateButtons().empty() || window->NormalStateButtons().empty()) return;
  SwapStateButtons(window->Skin()->WindowState() != FrameWindowState::Maximized);
}

// Names of another screen on the same window, and the empty piece after the last ";",
// are expected misses.
void ScreenInterpreter::SwapStateButtons(bool maximized) {
  SkinnedWindow* window = WindowForm.data();
  if (!window) return;
  QuietReports quiet(*this);
  auto show = [this](std::string names, bool visible) {
    while (!names.empty()) {
      ToolButton* button = Get<ToolButton>(CutToken(names, ";"));
      if (!button || button->isHidden() == !visible) continue;
      button->setVisible(visible);
      Realign(button->parentWidget());
    }
  };
  show(window->MaxStateButtons(), maximized);
  show(window->NormalStateButtons(), !maximized);
}

void ScreenInterpreter::WindowResizing() {
  if (WindowForm) WindowForm->Skin()->SetPainting(false);
  EachResizeHook(*this, &ObjectType::Resizing);
}

void ScreenInterpreter::WindowResized() {
  EachResizeHook(*this, &ObjectType::Resized);
  if (WindowForm) WindowForm->Skin()->SetPainting(true);
}

// An image suspended already keeps the fitting it had before the first suspension.
void ScreenInterpreter::SuspendImageScaling() {
  for (const ObjectType& row : Ctx.Types) {
    if (!row.FitsToSize || !row.SetFitToSize) continue;
    EachOfType(*this, row, [&](QWidget& image) {
      for (const SuspendedImage& entry : SuspendedImages)
        if (entry.Image == &image) return;
      SuspendedImages.push_back({&image, &row, row.FitsToSize(image)});
      row.SetFitToSize(image, false);
    });
  }
}

void ScreenInterpreter::ResumeImageScaling() {
  for (const SuspendedImage& entry : SuspendedImages)
    if (entry.Image) entry.Type->SetFitToSize(*entry.Image, entry.Fit);
  SuspendedImages.clear();
}

bool ScreenInterpreter::ShowListHint(QObject* underMouse, QPoint viewportPos) {
  auto* box = underMouse ? qobject_cast<ListBox*>(underMouse->parent()) : nullptr;
  if (!box || box->viewport() != underMouse) return false;
  return box->ShowFullLineHint(viewportPos);
}

// One handler per application: the screen loaded last holds it.
void ScreenInterpreter::HoldListHints() {
  static QPointer<ListHintFilter> filter;
  if (!filter) {
    if (!qApp) return;
    filter = new ListHintFilter(qApp);
    qApp->installEventFilter(filter);
  }
  filter->Holder = this;
}

}  // namespace remont
