#pragma once
// Shortcut codes of Qt's keys.
#include <QKeyCombination>

#include "support/ShortCutText.h"

namespace remont {

// The virtual key of a Qt key; 0 for keys that have none.
int VirtualKey(int qtKey);
ShortCutCode ShortCutOf(int virtualKey, Qt::KeyboardModifiers modifiers);

}  // namespace remont
