#pragma once
// Test sources are UTF-8; the system's text is code page 1251.
#include <string>
#include <string_view>

#include "support/CodePage.h"

namespace remont::test {

inline std::string A(std::string_view utf8) { return Utf8ToAnsi(utf8).value(); }

}  // namespace remont::test
