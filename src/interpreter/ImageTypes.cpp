// The picture of a screen ("image"): its keys, its click, and its fitting, which stops
// while the window is maximized or closed.
#include <QPointer>

#include "controls/TSkPopMenu.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/SetterKeys.h"
#include "views/TSkImage.h"

namespace remont {
namespace {

template <double TSkImage::*Field>
void PercentKey(PropertyTarget& t, TSkImage& image, const std::string& v) {
  image.*Field = t.Int(v) / 100.0;
}

// A press on the picture moves the window, as on a page that moves it.
void MoveKey(PropertyTarget& t, TSkImage& image, const std::string& value) {
  TSkForm* window = t.Stract.Window();
  if (!window || !t.Bool(value, false)) return;
  QPointer<TSkForm> w(window);
  QObject::connect(&image, &TSkImage::MouseDown, window,
                   [w, view = &image](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                     if (w) w->DragMouseDown(view, button, shift, x, y);
                   });
}

// A screen missing a picture is still built.
void LoadKey(PropertyTarget& t, TSkImage& image, const std::string& name) {
  t.Stract.Guarded([&] { image.LoadImage(name); });
}

}  // namespace

ObjectType ImageType() {
  ObjectType row = ControlRow<TSkImage>("image", ObjectList::Image);
  row.Create = [](TSkStract& s, QWidget* parent) -> QWidget* {
    auto* image = new TSkImage(s.Context().Loader, s.Context().Prompts, parent);
    image->Printing = s.Context().Printing;
    image->Shell = s.Context().Shell;
    return image;
  };
  row.Bind = ClicksRun<TSkImage, &TSkImage::Clicked>;
  row.SetKey = KeyBranch<TSkImage, kAnchor>({
      {"action", TextKey<TSkImage, &TSkImage::ClickAction>, KeyValue::Action},
      {"load", LoadKey},
      {"scale", [](PropertyTarget& t, TSkImage& i, const std::string& v) { i.SetScale(t.Bool(v, false)); }},
      {"max_scale", PercentKey<&TSkImage::MaxScale>},
      {"min_scale", PercentKey<&TSkImage::MinScale>},
      {"menu",
       [](PropertyTarget& t, TSkImage& i, const std::string& v) { i.SetPopupMenu(t.Stract.Get<TSkPopMenu>(v)); }},
      {"center", [](PropertyTarget& t, TSkImage& i, const std::string& v) { i.SetCenter(t.Bool(v, false)); }},
      {"move", MoveKey},
  });
  row.Click = ClickOf<TSkImage>([](TSkStract&, TSkImage& i) { return ActionUnder(i.ClickAction, i); });
  // The interpreter remembers the fitting too; the image keeps its own for a resume.
  row.FitsToSize = [](const QWidget& w) { return static_cast<const TSkImage&>(w).Scale(); };
  row.SetFitToSize = [](QWidget& w, bool fit) {
    auto& image = static_cast<TSkImage&>(w);
    if (fit)
      image.ResumeScale();
    else
      image.SuspendScale();
  };
  return row;
}

}  // namespace remont
