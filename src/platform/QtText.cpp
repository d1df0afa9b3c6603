#include "platform/QtText.h"

#include "support/CodePage.h"

namespace remont {

// Filled in place: every caption of a large contents tree passes through here at start.
QString ToWide(std::string_view ansi) {
  QString wide(static_cast<qsizetype>(ansi.size()), Qt::Uninitialized);
  QChar* out = wide.data();
  for (char c : ansi) *out++ = QChar(AnsiToUnicode(c));
  return wide;
}

std::string ToAnsi(const QString& wide) {
  return FromUtf16(
      std::u16string_view(reinterpret_cast<const char16_t*>(wide.utf16()), static_cast<size_t>(wide.size())));
}

}  // namespace remont
