#pragma once
// The structure files' spin edit ("spin_edit"): a whole number kept between two limits of
// its own; the platform's range is left open.
#include <QSpinBox>

namespace remont {

class SpinBox : public QSpinBox {
  Q_OBJECT
 public:
  explicit SpinBox(QWidget* parent);

  long double MinLimit = -1;
  long double MaxLimit = 1000000;

  // A value above the new maximum becomes the maximum.
  void SetMaxLimit(long double x);
  // A value below the new minimum becomes the minimum.
  void SetMinLimit(long double x);
  // After every change: below MinLimit gives MinLimit, then above MaxLimit gives MaxLimit.
  void Clamp();
};

}  // namespace remont
