#pragma once
// The factory's row of the structure files' pop menus ("pop_menu").
#include "interpreter/ObjectFactory.h"

namespace remont {

// Owned by the window, built from its section (BuildMenu) instead of the setter's keys;
// every item's click goes to ControlClicked.
ObjectType PopMenuType();

}  // namespace remont
