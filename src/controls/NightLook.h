#pragma once
// The night look, one switch for the whole program like its palette: the skinned windows
// wear their night theme object, the pages light text on a dark ground, the pictures
// stay as they are.
#include <QEvent>

namespace remont {

bool NightLookOn();
// Every widget hears NightLookChanged when the look changes.
void SetNightLook(bool on);
QEvent::Type NightLookChanged();

}  // namespace remont
