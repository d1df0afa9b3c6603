#pragma once
// The one pair of conversions between the system's code page 1251 text and the
// widgets' QString.
#include <QString>
#include <string>
#include <string_view>

namespace remont {

QString ToWide(std::string_view ansi);
// Characters code page 1251 cannot hold become '?'.
std::string ToAnsi(const QString& wide);

}  // namespace remont
