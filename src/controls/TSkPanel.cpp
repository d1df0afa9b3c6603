/*
 * A borderless frame that leaves centring, hiding and press reporting to shared helpers. It keeps
 * no centring flags of its own but asks the helpers for them.
 */
#include "controls/TSkPanel.h"

#include "controls/ControlPlacement.h"
#include "controls/MouseDown.h"
#include "controls/PanelPlace.h"

namespace remont {

TSkPanel::TSkPanel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  setLineWidth(0);
  setAttribute(Qt::WA_StyledBackground);
}

bool TSkPanel::CenterHorz() const { return CentredHorz(this); }
bool TSkPanel::CenterVert() const { return CentredVert(this); }

// Both directions are set in one call, so the other one is read and passed back unchanged.
void TSkPanel::SetCenterHorz(bool on) { SetCentring(*this, on, CenterVert()); }

void TSkPanel::SetCenterVert(bool on) { SetCentring(*this, CenterHorz(), on); }

void TSkPanel::Center() { CenterInParent(*this, CenterHorz(), CenterVert()); }

void TSkPanel::ShowOrHide() { ShowOrHideInPlace(*this, SavedLeft, SavedTop); }

void TSkPanel::mousePressEvent(QMouseEvent* event) { ReportMouseDown(*this, *event); }

// The base handler would call mousePressEvent; skipping it keeps the second press from being
// reported as MouseDown too.
void TSkPanel::mouseDoubleClickEvent(QMouseEvent* event) {
  emit DoubleClicked();
  event->accept();
}

}  // namespace remont
