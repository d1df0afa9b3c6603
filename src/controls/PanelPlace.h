#pragma once
// Where panels and splitters go when they are hidden, shown again or centred.
#include <QWidget>

namespace remont {

// Hides a shown control, remembering its left and top; shows a hidden one at the place
// it had. Aligned siblings take up or give back its room at once.
void ShowOrHideInPlace(QWidget& control, int& savedLeft, int& savedTop);

// Centres a control in its parent's outer size on the axes asked for.
void CenterInParent(QWidget& control, bool horz, bool vert);
// Switches centring on or off for good (the parent's layout keeps a centred control in
// the middle) and centres at once; the other axis stays where it is.
void SetCentring(QWidget& control, bool horz, bool vert);

}  // namespace remont
