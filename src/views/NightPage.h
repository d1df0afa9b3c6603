#pragma once
// A page in the night look: its text light on a dark ground, its links a light blue,
// boxes and table cells dark; its pictures are left as they are.
#include <QColor>

class QTextDocument;

namespace remont {

// The page's ground at night, also where the document ends.
QColor NightPageGround();

void PaintPageForNight(QTextDocument& page);

}  // namespace remont
