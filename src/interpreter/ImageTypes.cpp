// The picture of a screen ("image"): its keys, its click, and its fitting, which stops
// while the window is maximized or closed.
#include <QPointer>

#include "controls/PopupMenu.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/SetterKeys.h"
#include "views/ImageView.h"

namespace remont {
namespace {

template <double ImageView::*Field>
void PercentKey(PropertyTarget& t, ImageView& image, const std::string& v) {
  image.*Field = t.Int(v) / 100.0;
}

// A press on the picture moves the window, as on a page that moves it.
void MoveKey(PropertyTarget& t, ImageView& image, const std::string& value) {
  SkinnedWindow* window = t.Interpreter.Window();
  if (!window || !t.Bool(value, false)) return;
  QPointer<SkinnedWindow> w(window);
  QObject::connect(&image, &ImageView::MouseDown, window,
                   [w, view = &image](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                     if (w) w->DragMouseDown(view, button, shift, x, y);
                   });
}

// A screen missing a picture is still built.
void LoadKey(PropertyTarget& t, ImageView& image, const std::string& name) {
  t.Interpreter.Guarded([&] { image.LoadImage(name); });
}

ObjectType ImageType() {
  ObjectType row = ControlRow<ImageView>("image", ObjectList::Image);
  row.Create = [](ScreenInterpreter& s, QWidget* parent) -> QWidget* {
    auto* image = new ImageView(s.Context().Loader, s.Context().Prompts, parent);
    image->Printing = s.Context().Printing;
    image->Shell = s.Context().Shell;
    return image;
  };
  row.Bind = ClicksRun<ImageView, &ImageView::Clicked>;
  row.SetKey = KeyBranch<ImageView, WithAnchor>({
      {"action", TextKey<ImageView, &ImageView::ClickAction>, KeyValue::Action},
      {"load", LoadKey},
      {"scale", [](PropertyTarget& t, ImageView& i, const std::string& v) { i.SetScale(t.Bool(v, false)); }},
      {"max_scale", PercentKey<&ImageView::MaxScale>},
      {"min_scale", PercentKey<&ImageView::MinScale>},
      {"menu", [](PropertyTarget& t, ImageView& i,
                  const std::string& v) { i.SetPopupMenu(t.Interpreter.Lookups().Get<PopupMenu>(v)); }},
      {"center", [](PropertyTarget& t, ImageView& i, const std::string& v) { i.SetCenter(t.Bool(v, false)); }},
      {"move", MoveKey},
  });
  row.Click = ClickOf<ImageView>([](ScreenInterpreter&, ImageView& i) { return ActionUnder(i.ClickAction, i); });
  // The interpreter remembers the fitting too; the image keeps its own for a resume.
  row.FitsToSize = [](const QWidget& w) { return static_cast<const ImageView&>(w).Scale(); };
  row.SetFitToSize = [](QWidget& w, bool fit) {
    auto& image = static_cast<ImageView&>(w);
    if (fit)
      image.ResumeScale();
    else
      image.SuspendScale();
  };
  return row;
}

}  // namespace

void AddImageTypes(ObjectTypeTable& table) { table.Add(ImageType()); }

}  // namespace remont
