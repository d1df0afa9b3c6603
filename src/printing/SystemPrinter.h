#pragma once
// The system's printers as printing sees them: the default one by name, and a printer
// object on it at the printer's own resolution.
#include <memory>
#include <string>

class QPrinter;

namespace remont {

class UserPrompts;

// The default printer's name, code page 1251; empty when none is set.
std::string DefaultPrinterName();
// True when no default printer is set; a message that is not empty is shown first.
bool PrinterMissing(UserPrompts& prompts, const std::string& message);
// A printer on the named printer (empty: the default one) at its own resolution; none
// when there is no such printer.
std::unique_ptr<QPrinter> OpenSystemPrinter(const std::string& name = {});

}  // namespace remont
