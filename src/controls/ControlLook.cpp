/*
 * Sets look properties on widgets, holds painting back around a change, paints a focus rim and
 * adjusts selection colours. SetTransparent() keeps its state in the same dynamic property that
 * style sheets select on, and IsTransparent() reads it back. MakeSelectionReadable() passes ground
 * and text to ReadableGround(), which changes only the ground.
 */
#include "controls/ControlLook.h"

#include <QPainter>
#include <QStyle>
#include <QVariant>
#include <algorithm>

#include "platform/QtColor.h"

namespace remont {

void SetLookProperty(QWidget* control, const char* name, bool on) {
  const QVariant old = control->property(name);
  // A property not set before is invalid, so a first call with false still stores it and polishes.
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
  // A stroke lies half on each side of its line, so moving in by 1 keeps the 2 pixel rim inside
  // the surface.
  painter.drawRect(QRectF(surface->rect()).adjusted(kRim / 2, kRim / 2, -kRim / 2, -kRim / 2));
}

namespace {

// Above the 4.5 text needs: the strokes of small letters are smoothed into the ground,
// and a style may draw the ground a shade lighter than the palette's.
constexpr double kReadableContrast = 6;

// Moves the ground's lightness away from the text's in steps of 3. A hundred steps exceed the
// range of 255, so a ground that cannot reach the contrast ends at black or white.
QColor ReadableGround(QColor ground, const QColor& text) {
  const bool darker = text.lightness() > ground.lightness();
  for (int step = 0; step < 100 && ContrastRatio(ground, text) < kReadableContrast; ++step) {
    const int lightness = std::clamp(ground.lightness() + (darker ? -3 : 3), 0, 255);
    ground = QColor::fromHsl(ground.hslHue(), ground.hslSaturation(), lightness);
  }
  return ground;
}

}  // namespace

void MakeSelectionReadable(QPalette& palette) {
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    const QColor text = palette.color(group, QPalette::HighlightedText);
    palette.setColor(group, QPalette::Highlight, ReadableGround(palette.color(group, QPalette::Highlight), text));
  }
}

}  // namespace remont
