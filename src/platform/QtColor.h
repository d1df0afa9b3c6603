#pragma once
#include <QColor>

#include "support/Text.h"

namespace remont {

// Structure-file colours keep red in the low byte.
inline QColor ToQColor(ColorCode c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace remont
