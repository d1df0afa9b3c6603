#pragma once
// Binding the events of a screen's controls to its interpreter. Every binding enters the
// interpreter through Guarded, so no exception reaches Qt's event loop; the bindings end
// with the control or the interpreter.
#include <QObject>
#include <optional>
#include <string>

#include "controls/ShortCut.h"
#include "controls/TSkForm.h"
#include "interpreter/ObjectFactory.h"
#include "interpreter/TSkStract.h"

namespace remont {

template <class T, class Signal>
void BindClick(TSkStract& stract, T* control, Signal signal) {
  QObject::connect(control, signal, &stract,
                   [&stract, control] { stract.Guarded([&] { stract.ControlClicked(control); }); });
}

// For a factory row's Bind: the signal runs ControlClicked.
template <class T, auto Signal>
void ClicksRun(TSkStract& stract, QWidget* control) {
  BindClick(stract, static_cast<T*>(control), Signal);
}

// Key codes reach ControlKeyDown as virtual keys.
template <class T>
void BindKeyDown(TSkStract& stract, T* control) {
  QObject::connect(control, &T::KeyDown, &stract, [&stract, control](int key, Qt::KeyboardModifiers) {
    stract.Guarded([&] { stract.ControlKeyDown(control, VirtualKey(key)); });
  });
}

class ShellServices;
// The desktop services of the screen's context, or ones that open nothing.
ShellServices& ShellOf(TSkStract& stract);

// An action with no control position.
RHelpAction PlainAction(std::string action);
// With the control's height and screen origin, so that a menu it pops up lies beneath it.
RHelpAction ActionUnder(const std::string& action, const QWidget& control);

// For a row's Click: the action a sender of class T runs, built from it.
template <class T, class Build>
ClickRun ClickOf(Build build) {
  return [build](TSkStract& stract, QObject* sender) -> std::optional<RHelpAction> {
    T* control = qobject_cast<T*>(sender);
    if (!control) return std::nullopt;
    return build(stract, *control);
  };
}

// For a row's Key: the action a virtual key pressed on a sender of class T runs.
template <class T, class Build>
KeyRun KeyOf(Build build) {
  return [build](TSkStract& stract, QObject* sender, int key) -> std::optional<RHelpAction> {
    T* control = qobject_cast<T*>(sender);
    if (!control) return std::nullopt;
    return build(stract, *control, key);
  };
}

// For a factory row's AfterKeys: a movable window can be dragged by this control too.
template <class T>
void DragsWindow(TSkStract& stract, QWidget* control) {
  TSkForm* window = stract.Window();
  if (!window || !window->Moving()) return;
  auto* c = static_cast<T*>(control);
  QObject::connect(c, &T::MouseDown, window,
                   [window, c](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                     window->DragMouseDown(c, button, shift, x, y);
                   });
}

}  // namespace remont
