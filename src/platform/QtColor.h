#pragma once
#include <QColor>

#include "support/Text.h"

namespace remont {

// Structure-file colours keep red in the low byte.
inline QColor ToQColor(ColorCode c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// How well one colour reads on another: 1 (the same) to 21 (black on white), as the
// web's accessibility guidelines measure it; text needs 4.5.
double ContrastRatio(const QColor& a, const QColor& b);
// Of two text colours, the one that reads better on the background.
QColor ReadableOn(const QColor& background, const QColor& first, const QColor& second);

}  // namespace remont
