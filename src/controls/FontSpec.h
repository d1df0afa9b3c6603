#pragma once
#include <QColor>
#include <QFont>

namespace remont {

// A font as structure files give it: the face with its size and styles, and a colour.
struct FontSpec {
  QFont Font;
  QColor Color = Qt::black;
};

}  // namespace remont
