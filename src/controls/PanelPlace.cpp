/*
 * Toggles and centres controls on top of the placement layout. Both change a control's place and
 * then have the parent's layout follow.
 */
#include "controls/PanelPlace.h"

#include "controls/ControlPlacement.h"

namespace remont {

void ShowOrHideInPlace(QWidget& control, int& savedLeft, int& savedTop) {
  if (control.isHidden()) {
    SetBounds(&control, QRect(savedLeft, savedTop, control.width(), control.height()));
    control.show();
  } else {
    savedLeft = control.x();
    savedTop = control.y();
    control.hide();
  }
  // Needed in both cases, as the layout skips hidden aligned controls.
  Realign(control.parentWidget());
}

void CenterInParent(QWidget& control, bool horz, bool vert) {
  const QWidget* parent = control.parentWidget();
  if (!parent || (!horz && !vert)) return;
  const int left = horz ? (parent->width() - control.width()) / 2 : control.x();
  const int top = vert ? (parent->height() - control.height()) / 2 : control.y();
  control.move(left, top);
}

void SetCentring(QWidget& control, bool horz, bool vert) {
  // The layout keeps the edges of the axis that is not centred at their present distances.
  SetAnchors(&control, AnchorsOf(&control));
  // Comes after SetAnchors, since a record newly made here would hold zero distances and send the
  // other axis to 0.
  SetCentred(&control, horz, vert);
  CenterInParent(control, horz, vert);
}

}  // namespace remont
