/*
 * Lets the owner's handler paint the widget, with a painter that lives for one paint event.
 */
#include "printing/TPageBox.h"

#include <QPainter>

namespace remont {

void TPageBox::paintEvent(QPaintEvent*) {
  if (!OnPaint) return;
  QPainter painter(this);
  OnPaint(painter);
}

}  // namespace remont
