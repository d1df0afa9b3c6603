#pragma once
// Binding the events of a screen's controls to its interpreter. Every binding enters the
// interpreter through Guarded, so no exception reaches Qt's event loop; the bindings end
// with the control or the interpreter.
#include <QObject>
#include <optional>
#include <string>

#include "controls/ShortCut.h"
#include "controls/SkinnedWindow.h"
#include "interpreter/ObjectFactory.h"
#include "interpreter/ScreenInterpreter.h"

namespace remont {

template <class T, class Signal>
void BindClick(ScreenInterpreter& interpreter, T* control, Signal signal) {
  QObject::connect(control, signal, &interpreter,
                   [&interpreter, control] { interpreter.Guarded([&] { interpreter.ControlClicked(control); }); });
}

// For a factory row's Bind: the signal runs ControlClicked.
template <class T, auto Signal>
void ClicksRun(ScreenInterpreter& interpreter, QWidget* control) {
  BindClick(interpreter, static_cast<T*>(control), Signal);
}

// Key codes reach ControlKeyDown as virtual keys.
template <class T>
void BindKeyDown(ScreenInterpreter& interpreter, T* control) {
  QObject::connect(control, &T::KeyDown, &interpreter, [&interpreter, control](int key, Qt::KeyboardModifiers) {
    interpreter.Guarded([&] { interpreter.ControlKeyDown(control, VirtualKey(key)); });
  });
}

class ShellServices;
// The desktop services of the screen's context, or ones that open nothing.
ShellServices& ShellOf(ScreenInterpreter& s);

// An action with no control position.
ParsedAction PlainAction(std::string action);
// With the control's height and screen origin, so that a menu it pops up lies beneath it.
ParsedAction ActionUnder(const std::string& action, const QWidget& control);

// For a row's Click: the action a sender of class T runs, built from it.
template <class T, class Build>
ClickRun ClickOf(Build build) {
  return [build](ScreenInterpreter& interpreter, QObject* sender) -> std::optional<ParsedAction> {
    T* control = qobject_cast<T*>(sender);
    if (!control) return std::nullopt;
    return build(interpreter, *control);
  };
}

// For a row's Key: the action a virtual key pressed on a sender of class T runs.
template <class T, class Build>
KeyRun KeyOf(Build build) {
  return [build](ScreenInterpreter& interpreter, QObject* sender, int key) -> std::optional<ParsedAction> {
    T* control = qobject_cast<T*>(sender);
    if (!control) return std::nullopt;
    return build(interpreter, *control, key);
  };
}

// For a factory row's AfterKeys: a movable window can be dragged by this control too.
template <class T>
void DragsWindow(ScreenInterpreter& interpreter, QWidget* control) {
  SkinnedWindow* window = interpreter.Window();
  if (!window || !window->Moving()) return;
  auto* c = static_cast<T*>(control);
  QObject::connect(c, &T::MouseDown, window,
                   [window, c](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                     window->DragMouseDown(c, button, shift, x, y);
                   });
}

}  // namespace remont
