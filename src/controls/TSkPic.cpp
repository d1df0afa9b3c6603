/*
 * A borderless frame with a style sheet background that hands its mouse presses to
 * ReportMouseDown.
 */
#include "controls/TSkPic.h"

#include "controls/MouseDown.h"

namespace remont {

TSkPic::TSkPic(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  setAttribute(Qt::WA_StyledBackground);
}

void TSkPic::mousePressEvent(QMouseEvent* event) { ReportMouseDown(*this, *event); }

}  // namespace remont
