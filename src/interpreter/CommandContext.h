#pragma once
// What a command of a running action may reach of its screen: the look-ups, the saved
// settings and favourites, the menus, the window glue, the program's services and the
// window; not the screen itself, whose building and lifetime are none of its business.
#include <QPointer>
#include <functional>

#include "controls/SkinnedWindow.h"

namespace remont {

class ScreenLookups;
class ScreenMenus;
class ScreenSettings;
class WindowGlue;
struct InterpreterContext;

struct CommandContext {
  ScreenLookups& Lookups;
  ScreenSettings& Settings;
  ScreenMenus& Menus;
  WindowGlue& Glue;
  // Loader, prompts, settings store, shell, printing, pictures, media.
  InterpreterContext& Services;
  // The screen's window; none once it is gone.
  const QPointer<SkinnedWindow>& WindowOf;
  // Runs a control's action as a click on it does.
  std::function<void(QObject* control)> Click;

  SkinnedWindow* Window() const { return WindowOf.data(); }
};

}  // namespace remont
