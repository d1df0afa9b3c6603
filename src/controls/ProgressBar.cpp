/*
 * A bar that starts empty and shows no percentage text.
 */
#include "controls/ProgressBar.h"

namespace remont {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
  setRange(0, 100);
  setValue(0);
  setTextVisible(false);
}

}  // namespace remont
