// What keeps a screen in shape while its window changes: speed buttons that belong to
// the window state, centred and proportional panels, images that stop fitting
// themselves meanwhile, and full-line hints over cut-off list-box lines.
#include <QApplication>
#include <QHelpEvent>

#include "controls/ControlPlacement.h"
#include "controls/ParentPanel.h"
#include "controls/SkListBox.h"
#include "controls/SkPanel.h"
#include "controls/SkSpeedButton.h"
#include "controls/TSkinForm.h"
#include "interpreter/TSkStract.h"

namespace remont {
namespace {

// An image says through this property whether it fits its picture to its size.
constexpr const char* FitProperty = "fitToSize";

template <class T>
std::vector<T*> Each(const TComponentList& list) {
  std::vector<T*> controls;
  for (QObject* o : list.Controls())
    if (T* c = qobject_cast<T*>(o)) controls.push_back(c);
  return controls;
}

// Hands the application's tooltip events to the screen that holds the list hints.
class ListHintFilter : public QObject {
 public:
  using QObject::QObject;
  QPointer<TSkStract> Holder;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip || !Holder) return false;
    return Holder->ShowListHint(watched, static_cast<QHelpEvent*>(event)->pos());
  }
};

}  // namespace

void TSkStract::WindowMaximizing() {
  TSkForm* window = WindowForm.data();
  if (!window || window->MaxStateButtons.empty() || window->NormalStateButtons.empty()) return;
  SwapStateButtons(window->SkinForm->WindowState() != TWindowState::kwsMaximized);
}

// Names of another screen on the same window, and the empty piece after the last ";",
// are expected misses.
void TSkStract::SwapStateButtons(bool maximized) {
  TSkForm* window = WindowForm.data();
  if (!window) return;
  QuietReports quiet(*this);
  auto show = [this](std::string names, bool visible) {
    while (!names.empty()) {
      TSkSpeedButton* button = GetSpeedButton(CutToken(names, ";"));
      if (!button || button->isHidden() == !visible) continue;
      button->setVisible(visible);
      Realign(button->parentWidget());
    }
  };
  show(window->MaxStateButtons, maximized);
  show(window->NormalStateButtons, !maximized);
}

// A share that the user changed, e.g. with a splitter, is kept across the resize.
void TSkStract::WindowResizing() {
  if (WindowForm) WindowForm->SkinForm->SetPainting(false);
  for (TParentPanel* panel : Each<TParentPanel>(List(ObjectList::ParentPanel))) panel->TakePercentFromSize();
}

void TSkStract::WindowResized() {
  for (TSkPanel* panel : Each<TSkPanel>(List(ObjectList::Panel))) panel->Center();
  for (TParentPanel* panel : Each<TParentPanel>(List(ObjectList::ParentPanel))) {
    panel->Center();
    panel->ApplyPercent();
  }
  if (WindowForm) WindowForm->SkinForm->SetPainting(true);
}

// An image suspended already keeps the fitting it had before the first suspension.
void TSkStract::SuspendImageScaling() {
  for (QObject* image : List(ObjectList::Image).Controls()) {
    bool suspended = false;
    for (const auto& entry : SuspendedImages) suspended = suspended || entry.first == image;
    if (suspended) continue;
    SuspendedImages.emplace_back(image, image->property(FitProperty).toBool());
    image->setProperty(FitProperty, false);
  }
}

void TSkStract::ResumeImageScaling() {
  for (const auto& [image, fit] : SuspendedImages)
    if (image) image->setProperty(FitProperty, fit);
  SuspendedImages.clear();
}

bool TSkStract::ShowListHint(QObject* underMouse, QPoint viewportPos) {
  auto* box = underMouse ? qobject_cast<TSkListBox*>(underMouse->parent()) : nullptr;
  if (!box || box->viewport() != underMouse) return false;
  return box->ShowFullLineHint(viewportPos);
}

// One handler per application: the screen loaded last holds it.
void TSkStract::HoldListHints() {
  static QPointer<ListHintFilter> filter;
  if (!filter) {
    if (!qApp) return;
    filter = new ListHintFilter(qApp);
    qApp->installEventFilter(filter);
  }
  filter->Holder = this;
}

}  // namespace remont
