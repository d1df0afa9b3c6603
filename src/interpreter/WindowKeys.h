#pragma once
#include <string>

namespace remont {

struct PropertyTarget;

// The setter's branch for the window's own section (type "form").
bool SetWindowKey(PropertyTarget& target, const std::string& key, const std::string& value);

}  // namespace remont
