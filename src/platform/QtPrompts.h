#pragma once
// The desktop's message boxes and file dialogs; nothing else in the system opens them.
#include <QPointer>
#include <QWidget>

#include "support/UserPrompts.h"

namespace remont {

class QtPrompts : public UserPrompts {
 public:
  // Boxes are centred on parent while it lives, on the screen otherwise.
  explicit QtPrompts(QWidget* parent = nullptr) : Parent(parent) {}
  void SetParent(QWidget* parent) { Parent = parent; }

  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& title, const std::string& text) override;
  std::string AskOpenFile(const std::string& filter) override;
  std::string AskSaveFile(const std::string& filter, const std::string& proposedName) override;

 private:
  QPointer<QWidget> Parent;
};

// "*.jpg" or "Pictures|*.jpg;*.jpeg" as the structure files write it, in the dialogs' form.
QString DialogFilter(const std::string& filter);

}  // namespace remont
