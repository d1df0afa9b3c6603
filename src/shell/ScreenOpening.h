#pragma once
// What the search, thesaurus and about windows share as they open: the window named,
// captioned and sized as the program knows it, and its screen built from a structure
// file with its faults shown as the viewer shows them.
#include <QSize>
#include <functional>
#include <memory>
#include <string>

#include "support/ActionParser.h"

namespace remont {

class ScreenInterpreter;
class SkinnedWindow;
struct InterpreterContext;

void SetUpWindow(SkinnedWindow& window, const char* objectName, const std::string& caption, QSize size);

// Makes screen the screen of structName on window and builds it; owner, when given, takes
// the commands the screen does not know from then on (the load action has run by then).
// Not activated. screen is the window's own member, set before the building starts: a
// message box shown while building runs events that may reach the window and its screen.
// False when the building stopped at a fault (which has been shown).
bool OpenScreen(std::unique_ptr<ScreenInterpreter>& screen, SkinnedWindow& window, const std::string& structName,
                InterpreterContext& context, std::function<void(const ParsedAction&)> owner = {});

}  // namespace remont
