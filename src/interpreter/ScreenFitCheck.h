#pragma once
// What a person would find cut off on a screen built by the manual check: a caption wider
// than the room its control leaves for it at the font it is drawn in, and a window larger
// than a small laptop's screen. Warnings: the viewer shows such a screen all the same.
#include <QSize>
#include <string>
#include <vector>

#include "interpreter/ManualCheck.h"

class QObject;
class QWidget;

namespace remont {

// The smallest screen the sample manual and the check are made for.
inline constexpr QSize kSmallScreen{1366, 768};

// The off-screen platform ("offscreen:configfile=...") with one screen of kSmallScreen's
// size, described in configFile, which this writes; plain "offscreen" when it cannot.
// Screens are built on it as on that screen, with their sizes and places.
std::string SmallScreenPlatform(const std::string& configFile);

// The window at the size its file gives it (the check's screen is small, and the window
// was made to fit it), with the resize events a window built hidden gets once shown sent
// now, parents first, so that anchors and alignment have placed every control.
void LayOutAsShown(QWidget& window, const QSize& fileSize);

// Findings for the controls of one structure file (each named by its section).
void CheckCaptionsFit(const std::string& file, const std::vector<QObject*>& controls,
                      std::vector<CheckFinding>& findings);
// A finding for the form section when the window it gives is larger than kSmallScreen.
void CheckWindowFits(const std::string& file, const std::string& formSection, const QSize& size,
                     std::vector<CheckFinding>& findings);

}  // namespace remont
