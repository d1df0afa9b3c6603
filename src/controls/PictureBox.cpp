/*
 * A frameless widget with a styled background that passes its mouse presses to the shared
 * MouseDown helper.
 */
#include "controls/PictureBox.h"

#include "controls/MouseDown.h"

namespace remont {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  setAttribute(Qt::WA_StyledBackground);
}

void PictureBox::mousePressEvent(QMouseEvent* event) { ReportMouseDown(*this, *event); }

}  // namespace remont
