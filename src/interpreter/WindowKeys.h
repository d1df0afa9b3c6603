#pragma once
#include <string>
#include <vector>

#include "interpreter/ObjectFactory.h"

namespace remont {

struct PropertyTarget;

// The setter's branch for the window's own section (type "form").
bool SetWindowKey(PropertyTarget& target, const std::string& key, const std::string& value);
// Its keys whose value is not plain.
std::vector<KeyValueRow> WindowKeyValues();

}  // namespace remont
