/*
 * Hands painting to the owner's handler and draws nothing without one.
 */
#include "printing/PreviewPage.h"

#include <QPainter>

namespace remont {

void PreviewPage::paintEvent(QPaintEvent*) {
  if (!OnPaint) return;
  QPainter painter(this);
  OnPaint(painter);
}

}  // namespace remont
