/*
 * Keeps the switch as a dynamic property of the application object and, when its value really
 * changes, sends one event synchronously to each existing widget.
 */
#include "controls/NightLook.h"

#include <QApplication>
#include <QWidget>

namespace remont {
namespace {

constexpr const char* kNightProperty = "remontNightLook";

}  // namespace

bool NightLookOn() { return qApp && qApp->property(kNightProperty).toBool(); }

QEvent::Type NightLookChanged() {
  // Registered once, on first use, so later calls give the same number.
  static const auto kType = static_cast<QEvent::Type>(QEvent::registerEventType());
  return kType;
}

void SetNightLook(bool on) {
  if (!qApp || NightLookOn() == on) return;
  qApp->setProperty(kNightProperty, on);
  QEvent changed(NightLookChanged());
  for (QWidget* widget : QApplication::allWidgets()) QCoreApplication::sendEvent(widget, &changed);
}

}  // namespace remont
