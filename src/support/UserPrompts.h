#pragma once
// Every message box and file dialog of the system goes through this interface: the
// desktop implementation shows them, tests record and answer them.
#include <string>

namespace remont {

class UserPrompts {
 public:
  virtual ~UserPrompts() = default;
  // A plain message box. Texts are code page 1251.
  virtual void ShowMessage(const std::string& text) = 0;
  // An error box with a heading (ReportError of structure files, failed commands).
  virtual void ShowError(const std::string& title, const std::string& text) = 0;
  // Open-file dialog; filter like "*.txt". Logical path of the chosen file, or empty.
  virtual std::string AskOpenFile(const std::string& filter) = 0;
  // Save-file dialog with a proposed name. Logical path, or empty when cancelled.
  virtual std::string AskSaveFile(const std::string& filter, const std::string& proposedName) = 0;
};

}  // namespace remont
