#include "platform/QtText.h"

#include "support/CodePage.h"

namespace remont {

QString ToWide(std::string_view ansi) {
  std::u16string wide = ToUtf16(ansi);
  return QString(reinterpret_cast<const QChar*>(wide.data()), static_cast<qsizetype>(wide.size()));
}

std::string ToAnsi(const QString& wide) {
  return FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(wide.utf16()),
                                       static_cast<size_t>(wide.size())));
}

}  // namespace remont
