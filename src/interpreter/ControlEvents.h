#pragma once
// Binding the events of a screen's controls to its interpreter. Every binding enters the
// interpreter through Guarded, so no exception reaches Qt's event loop; the bindings end
// with the control or the interpreter.
#include <QObject>

#include "controls/ShortCut.h"
#include "controls/TSkForm.h"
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

// For a factory row's AfterKeys: a movable window can be dragged by this control too.
template <class T>
void DragsWindow(TSkStract& stract, QWidget* control) {
  TSkForm* window = stract.Window();
  if (!window || !window->Moving) return;
  auto* c = static_cast<T*>(control);
  QObject::connect(c, &T::MouseDown, window,
                   [window, c](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                     window->DragMouseDown(c, button, shift, x, y);
                   });
}

}  // namespace remont
