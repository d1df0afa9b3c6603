/*
 * Asks Qt for the installed printers and converts names between the program's code page and Qt's
 * strings on the way.
 */
#include "printing/SystemPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/QtText.h"
#include "support/UserPrompts.h"

namespace remont {

std::string DefaultPrinterName() { return ToAnsi(QPrinterInfo::defaultPrinterName()); }

bool PrinterMissing(UserPrompts& prompts, const std::string& message) {
  // An empty name is the sign that there is no default printer; the message is shown only in that
  // case.
  if (!DefaultPrinterName().empty()) return false;
  if (!message.empty()) prompts.ShowMessage(message);
  return true;
}

std::unique_ptr<QPrinter> OpenSystemPrinter(const std::string& name) {
  const QPrinterInfo info = name.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(ToWide(name));
  // Checked before the QPrinter is made, so an unknown name gives null instead of a printer object
  // on something else.
  if (info.isNull()) return nullptr;
  return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

}  // namespace remont
