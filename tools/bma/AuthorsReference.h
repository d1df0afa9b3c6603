#pragma once
// The authors' reference (bma keys): every object type with its keys and every command,
// written from the tables the viewer itself runs on, so that it says what the viewer
// does.
#include <string>

#include "interpreter/CommandTable.h"
#include "interpreter/ManualCheck.h"
#include "interpreter/ObjectFactory.h"

namespace remont {

// Markdown, in the tables' own order for the types and their keys, in name order for
// the commands.
std::string AuthorsReference(const ObjectTypeTable& types, const CommandTable& commands, const FixedScreens& screens);

}  // namespace remont
