#pragma once
// How a control sits in its parent, as structure files describe it: alignment to a side
// or to the client area, anchored edges that keep their distance when the parent is
// resized, and centring. The parent's client area is its contentsRect().
#include <QRect>
#include <QWidget>

#include "support/Text.h"

namespace remont {

enum AnchorSide : unsigned { AnchorLeft = 1, AnchorTop = 2, AnchorRight = 4, AnchorBottom = 8 };
using AnchorSet = unsigned;
constexpr AnchorSet kDefaultAnchors = AnchorLeft | AnchorTop;

ControlAlign AlignOf(const QWidget* control);
void SetAlign(QWidget* control, ControlAlign align);
AnchorSet AnchorsOf(const QWidget* control);
// The distances of the edges are taken from where the control is now.
void SetAnchors(QWidget* control, AnchorSet anchors);
bool CentredHorz(const QWidget* control);
bool CentredVert(const QWidget* control);
// A centred control is placed in the middle of its parent now and after every resize.
void SetCentred(QWidget* control, bool horz, bool vert);

// Structure files and saved positions may hold any number. A control is never larger
// than MaxExtent nor placed farther than that from its parent's corner, so neither the
// layout's arithmetic nor what is drawn for it follows a huge value; a window is never
// larger than the screens together and never lies off all of them.
constexpr int kMaxExtent = 16384;
int ClampExtent(int size);
int ClampPosition(int position);
// The bounds a window may take: no larger than the screens together, on one of them.
QRect FitOnScreens(const QRect& bounds, const QPoint& fallback);
bool OnSomeScreen(const QRect& bounds);
// The bounds moved, and cut only when larger, into the work area of the screen that
// holds most of them: a window opened there is whole, its caption buttons in reach.
QRect FitInWorkArea(const QRect& bounds);

// Moves and sizes a control (a window: on the screen) and lays its own children out
// again at once, also while it is hidden.
void SetBounds(QWidget* control, int left, int top, int width, int height);
void SetBounds(QWidget* control, const QRect& bounds);
void SetLeft(QWidget* control, int left);
void SetTop(QWidget* control, int top);
void SetWidth(QWidget* control, int width);
void SetHeight(QWidget* control, int height);

// A parent that places some children itself (a window's caption, a notebook's pages)
// gets LayoutChildren() first whenever its children are laid out.
class CustomLayout {
 public:
  virtual void LayoutChildren() = 0;

 protected:
  ~CustomLayout() = default;
};

QSize ClientSize(const QWidget* parent);
// Places the aligned, anchored and centred children of parent for its present size.
void Realign(QWidget* parent);

}  // namespace remont
