/*
 * A spin box whose limits are long doubles held beside QSpinBox's own range, which stays that of
 * int. A new limit corrects the present value at once, and Clamp, run by valueChanged, corrects
 * later ones.
 */
#include "controls/SkSpinEdit.h"

#include <limits>

namespace remont {
namespace {

// Bounds are tested before the cast, since converting an out-of-range long double to int is
// undefined; fractions are cut towards zero.
int ToValue(long double x) {
  constexpr long double low = std::numeric_limits<int>::min();
  constexpr long double high = std::numeric_limits<int>::max();
  return x <= low ? std::numeric_limits<int>::min() : x >= high ? std::numeric_limits<int>::max() : int(x);
}

}  // namespace

TSkSpinEdit::TSkSpinEdit(QWidget* parent) : QSpinBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  setValue(0);
  connect(this, &QSpinBox::valueChanged, this, &TSkSpinEdit::Clamp);
}

void TSkSpinEdit::SetMaxLimit(long double x) {
  MaxLimit = x;
  if (value() > x) setValue(ToValue(x));
}

void TSkSpinEdit::SetMinLimit(long double x) {
  MinLimit = x;
  if (x > value()) setValue(ToValue(x));
}

void TSkSpinEdit::Clamp() {
  if (value() < MinLimit) setValue(ToValue(MinLimit));
  if (value() > MaxLimit) setValue(ToValue(MaxLimit));
}

}  // namespace remont
