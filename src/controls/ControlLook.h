#pragma once
// Looks that several control classes share and a theme can select on.
#include <QWidget>

#include <functional>

namespace remont {

// Sets a dynamic property that style sheets select on ([name="true"]) and polishes the
// control again, since style sheets read properties only when they polish.
void SetLookProperty(QWidget* control, const char* name, bool on);

// A transparent control lets its parent's background show through; the theme sees the
// property "transparent".
void SetTransparent(QWidget* control, bool on);
bool IsTransparent(const QWidget* control);

// Runs a change with the control's painting held back, then gives back exactly the state
// the control had of its own. Restoring updatesEnabled() instead would turn a state
// inherited from a window being built into the control's own, unpainted for good.
void WithoutPainting(QWidget* control, const std::function<void()>& change);

// The keyboard focus of a control whose platform look shows none: a rim in the palette's
// highlight colour inside the surface's edge, painted over what the control drew.
void PaintFocusRim(QWidget* surface, const QPalette& palette);

// Selected text needs a contrast of 4.5:1 on its ground; the platform's own selection
// colour (Fusion's blue under white) has 3.6. A ground below that, with some room to
// spare, is darkened, or made lighter under dark text, keeping its hue; a theme's
// selection colours go over it.
void MakeSelectionReadable(QPalette& palette);

}  // namespace remont
