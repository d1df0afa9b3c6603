/*
 * Starts the bar empty on a percent scale, without text.
 */
#include "controls/TSkProgressBar.h"

namespace remont {

TSkProgressBar::TSkProgressBar(QWidget* parent) : QProgressBar(parent) {
  setRange(0, 100);
  setValue(0);
  setTextVisible(false);
}

}  // namespace remont
