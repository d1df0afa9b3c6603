#pragma once
// The labels' captions are format patterns in the platform's style: "%d" takes a whole
// number, "%f", "%.Nf", "%n" and "%g" a floating-point one, "%%" is a percent sign.
#include <string>
#include <variant>
#include <vector>

namespace remont {

using FormatArg = std::variant<int, double>;

// A directive whose argument is missing or of the other kind is left as written.
std::string FormatPattern(const std::string& pattern, const std::vector<FormatArg>& args);

}  // namespace remont
