#pragma once
// What keeps a screen in shape while its window changes: speed buttons that belong to
// the window state, what each type's row does around a resize, images that stop fitting
// themselves meanwhile, and full-line hints over cut-off list-box lines.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <vector>

#include "controls/SkinnedWindow.h"

namespace remont {

class ObjectTypeTable;
class ScreenLookups;
class ScreenObjects;
struct ObjectType;

class WindowGlue {
 public:
  WindowGlue(SkinnedWindow* window, const ScreenObjects& objects, const ObjectTypeTable& types, ScreenLookups& lookups)
      : Window(window), Objects(objects), Types(types), Lookups(lookups) {}

  void WindowMaximizing();
  void WindowResizing();
  void WindowResized();
  void SwapStateButtons(bool maximized);
  void SuspendImageScaling();
  void ResumeImageScaling();
  // The application's hint handler while screen holds it: a list-box line too long for
  // its box is shown in full over itself. False leaves the hint as it was.
  static bool ShowListHint(QObject* underMouse, QPoint viewportPos);
  // One handler per application: the screen loaded last holds it.
  static void HoldListHints(QObject& screen);

 private:
  // Images whose fitting is suspended, with their type and the fitting they had.
  struct SuspendedImage {
    QPointer<QWidget> Image;
    const ObjectType* Type;
    bool Fit;
  };

  template <class Visit>
  void EachOfType(const ObjectType& row, Visit visit) const;
  void EachResizeHook(std::function<void(QWidget&)> ObjectType::*hook) const;

  QPointer<SkinnedWindow> Window;
  const ScreenObjects& Objects;
  const ObjectTypeTable& Types;
  ScreenLookups& Lookups;
  std::vector<SuspendedImage> SuspendedImages;
};

}  // namespace remont
