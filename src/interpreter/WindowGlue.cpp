// Around a resize, a type's row keeps centred and proportional panels in place.
#include "interpreter/WindowGlue.h"

#include <QApplication>
#include <QHelpEvent>

#include "controls/ControlPlacement.h"
#include "controls/ListBox.h"
#include "controls/ToolButton.h"
#include "controls/WindowFrame.h"
#include "interpreter/ObjectFactory.h"
#include "interpreter/QuietReports.h"
#include "interpreter/ScreenLookups.h"
#include "interpreter/ScreenObjects.h"

namespace remont {
namespace {

// Hands the application's tooltip events to the screen that holds the list hints.
class ListHintFilter : public QObject {
 public:
  using QObject::QObject;
  QPointer<QObject> Holder;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip || !Holder) return false;
    return WindowGlue::ShowListHint(watched, static_cast<QHelpEvent*>(event)->pos());
  }
};

}  // namespace

// Each control of the row's type that is still there: those of its list that are of its
// class.
template <class Visit>
void WindowGlue::EachOfType(const ObjectType& row, Visit visit) const {
  if (!row.List) return;
  for (QObject* o : Objects.List(*row.List).Controls()) {
    auto* control = qobject_cast<QWidget*>(o);
    if (control && (!row.Class || row.Class->cast(control))) visit(*control);
  }
}

// Every row's hook, type by type in the table's order.
void WindowGlue::EachResizeHook(std::function<void(QWidget&)> ObjectType::*hook) const {
  for (const ObjectType& row : Types)
    if (row.*hook) EachOfType(row, row.*hook);
}

void WindowGlue::WindowMaximizing() {
  SkinnedWindow* window = Window.data();
  if (!window || window->MaxStateButtons().empty() || window->NormalStateButtons().empty()) return;
  SwapStateButtons(window->Skin()->WindowState() != FrameWindowState::Maximized);
}

// Names of another screen on the same window, and the empty piece after the last ";",
// are expected misses.
void WindowGlue::SwapStateButtons(bool maximized) {
  SkinnedWindow* window = Window.data();
  if (!window) return;
  QuietReports quiet(Lookups.Misses());
  auto show = [this](std::string names, bool visible) {
    while (!names.empty()) {
      ToolButton* button = Lookups.Get<ToolButton>(CutToken(names, ";"));
      if (!button || button->isHidden() == !visible) continue;
      button->setVisible(visible);
      Realign(button->parentWidget());
    }
  };
  show(window->MaxStateButtons(), maximized);
  show(window->NormalStateButtons(), !maximized);
}

void WindowGlue::WindowResizing() {
  if (Window) Window->Skin()->SetPainting(false);
  EachResizeHook(&ObjectType::Resizing);
}

void WindowGlue::WindowResized() {
  EachResizeHook(&ObjectType::Resized);
  if (Window) Window->Skin()->SetPainting(true);
}

// An image suspended already keeps the fitting it had before the first suspension.
void WindowGlue::SuspendImageScaling() {
  for (const ObjectType& row : Types) {
    if (!row.FitsToSize || !row.SetFitToSize) continue;
    EachOfType(row, [&](QWidget& image) {
      for (const SuspendedImage& entry : SuspendedImages)
        if (entry.Image == &image) return;
      SuspendedImages.push_back({&image, &row, row.FitsToSize(image)});
      row.SetFitToSize(image, false);
    });
  }
}

void WindowGlue::ResumeImageScaling() {
  for (const SuspendedImage& entry : SuspendedImages)
    if (entry.Image) entry.Type->SetFitToSize(*entry.Image, entry.Fit);
  SuspendedImages.clear();
}

bool WindowGlue::ShowListHint(QObject* underMouse, QPoint viewportPos) {
  auto* box = underMouse ? qobject_cast<ListBox*>(underMouse->parent()) : nullptr;
  if (!box || box->viewport() != underMouse) return false;
  return box->ShowFullLineHint(viewportPos);
}

// One handler per application: the screen loaded last holds it.
void WindowGlue::HoldListHints(QObject& screen) {
  static QPointer<ListHintFilter> filter;
  if (!filter) {
    if (!qApp) return;
    filter = new ListHintFilter(qApp);
    qApp->installEventFilter(filter);
  }
  filter->Holder = &screen;
}

}  // namespace remont
