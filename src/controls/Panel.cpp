/*
 * A frameless container that hands centring, hiding and press reports to shared helpers. Only the
 * place saved for showing it again is kept here, in SavedLeft and SavedTop.
 */
#include "controls/Panel.h"

#include "controls/ControlPlacement.h"
#include "controls/MouseDown.h"
#include "controls/PanelPlace.h"

namespace remont {

Panel::Panel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  setLineWidth(0);
  setAttribute(Qt::WA_StyledBackground);
}

bool Panel::CenterHorz() const { return CentredHorz(this); }
bool Panel::CenterVert() const { return CentredVert(this); }

// The other axis is passed with its present state, so switching one leaves the other as it was.
void Panel::SetCenterHorz(bool on) { SetCentring(*this, on, CenterVert()); }

void Panel::SetCenterVert(bool on) { SetCentring(*this, CenterHorz(), on); }

void Panel::Center() { CenterInParent(*this, CenterHorz(), CenterVert()); }

void Panel::ShowOrHide() { ShowOrHideInPlace(*this, SavedLeft, SavedTop); }

void Panel::mousePressEvent(QMouseEvent* event) { ReportMouseDown(*this, *event); }

void Panel::mouseDoubleClickEvent(QMouseEvent* event) {
  emit DoubleClicked();
  event->accept();
}

}  // namespace remont
