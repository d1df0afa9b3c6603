#pragma once
#include <string>
#include <vector>

#include "interpreter/ObjectFactory.h"

namespace remont {

struct PropertyTarget;

// The setter's branch for the window's own section (type "form").
bool SetWindowKey(PropertyTarget& target, const std::string& key, const std::string& value);
// Its keys, each with what its value names.
std::vector<KeyValueRow> WindowKeyValues();

}  // namespace remont
