#include "controls/SpinBox.h"

#include <limits>

namespace remont {
namespace {

int ToValue(long double x) {
  constexpr long double kLow = std::numeric_limits<int>::min();
  constexpr long double kHigh = std::numeric_limits<int>::max();
  return x <= kLow ? std::numeric_limits<int>::min() : x >= kHigh ? std::numeric_limits<int>::max() : int(x);
}

}  // namespace

SpinBox::SpinBox(QWidget* parent) : QSpinBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  setValue(0);
  connect(this, &QSpinBox::valueChanged, this, &SpinBox::Clamp);
}

void SpinBox::SetMaxLimit(long double x) {
  MaxLimit = x;
  if (value() > x) setValue(ToValue(x));
}

void SpinBox::SetMinLimit(long double x) {
  MinLimit = x;
  if (x > value()) setValue(ToValue(x));
}

void SpinBox::Clamp() {
  // Worked out in one go: setting the value runs Clamp again, and crossed limits must
  // not set it back and forth.
  int clamped = value();
  if (clamped < MinLimit) clamped = ToValue(MinLimit);
  if (clamped > MaxLimit) clamped = ToValue(MaxLimit);
  if (clamped != value()) setValue(clamped);
}

}  // namespace remont
