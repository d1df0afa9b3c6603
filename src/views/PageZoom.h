#pragma once
// Page zoom: the steps Ctrl+plus and Ctrl+minus go through, in percent of the page's
// own size, and the scaling of a laid-out page's text and pictures to one of them.
#include <array>

class QTextDocument;

namespace remont {

inline constexpr std::array<int, 12> kZoomSteps{50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
inline constexpr int kZoomNormal = 100;

// The step after percent going up (direction > 0) or down; the end steps stay. A percent
// between steps goes to the nearest step that way.
int NextZoomStep(int percent, int direction);
// Within the first and last step.
int ClampZoom(int percent);

// Every character's font and every picture at factor times the size the page gave it.
// A picture whose page gives no size is measured from the document's resource.
void ScaleDocument(QTextDocument& document, double factor);

}  // namespace remont
