#pragma once
// The printing windows' fixed texts, code page 1251, side by side.
#include <string>

#include "support/Text.h"

namespace remont::print {

std::string PrintStructName();
std::string PreviewCaption();
std::string StatusCaption();
std::string GoPageCaption();
std::string CancelCaption();
std::string OkCaption();
std::string PrinterNotAvailable();
std::string PrinterNotFound();
// The note once a job has gone to the printer (or file) named.
std::string SentToPrinter(const std::string& printer);
std::string Formatting();
std::string PageNumberPrefix();
// The zoom list, in its order; the first three name fit page, fit width and manual.
const StringList& ZoomEntries();

}  // namespace remont::print
