#include "controls/ControlLook.h"

#include <QPainter>
#include <QStyle>
#include <QVariant>

namespace remont {

void SetLookProperty(QWidget* control, const char* name, bool on) {
  const QVariant old = control->property(name);
  if (old.isValid() && old.toBool() == on) return;
  control->setProperty(name, on);
  control->style()->unpolish(control);
  control->style()->polish(control);
  control->update();
}

void SetTransparent(QWidget* control, bool on) {
  control->setAutoFillBackground(!on);
  control->setAttribute(Qt::WA_NoSystemBackground, on);
  SetLookProperty(control, "transparent", on);
}

bool IsTransparent(const QWidget* control) { return control->property("transparent").toBool(); }

void WithoutPainting(QWidget* control, const std::function<void()>& change) {
  const bool offOfItsOwn = control->testAttribute(Qt::WA_ForceUpdatesDisabled);
  control->setUpdatesEnabled(false);
  change();
  if (!offOfItsOwn) control->setUpdatesEnabled(true);
}

void PaintFocusRim(QWidget* surface, const QPalette& palette) {
  constexpr qreal kRim = 2;
  QPainter painter(surface);
  painter.setPen(QPen(palette.color(QPalette::Highlight), kRim));
  painter.drawRect(QRectF(surface->rect()).adjusted(kRim / 2, kRim / 2, -kRim / 2, -kRim / 2));
}

}  // namespace remont
