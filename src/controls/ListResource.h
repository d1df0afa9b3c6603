#pragma once
// The lines of a list resource that combo and list boxes are filled from.
#include <string>

#include "support/Text.h"

namespace remont {

class ResourceLoader;

// Empty when the resource is missing (the loader has reported it) or empty.
StringList ReadResourceLines(ResourceLoader& loader, const std::string& name);

}  // namespace remont
