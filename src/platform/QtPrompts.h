#pragma once
// The desktop's message boxes and file dialogs; nothing else in the system opens them.
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "support/UserPrompts.h"

namespace remont {

class QtPrompts : public UserPrompts {
 public:
  // Boxes are centred on parent while it lives, on the screen otherwise.
  explicit QtPrompts(QWidget* parent = nullptr) : Parent(parent) {}
  void SetParent(QWidget* parent) { Parent = parent; }

  std::string AskOpenFile(const std::string& filter) override;
  std::string AskSaveFile(const std::string& filter, const std::string& proposedName) override;
  // The system's print dialog on the default printer.
  bool AskPrint(PrintRequest& request) override;
  std::optional<int> AskPageNumber(int value, int maximum) override;
  // Along the bottom of the active window for a few seconds; a newer note replaces it.
  void ShowNote(const std::string& text) override;

  // The go-to-page dialog is the printing layer's own window; it is put here at start-up.
  // Unset, the question is cancelled.
  std::function<std::optional<int>(QWidget* parent, int value, int maximum)> PageNumberDialog;

 protected:
  bool PresentMessage(const std::string& text, bool offerSkip) override;
  bool PresentError(const std::string& title, const std::string& text, bool offerSkip) override;

 private:
  bool Present(QMessageBox::Icon icon, const QString& title, const QString& body, QMessageBox::StandardButton button,
               bool offerSkip);

  QPointer<QWidget> Parent;
};

// "*.jpg" or "Pictures|*.jpg;*.jpeg" as the structure files write it, in the dialogs' form.
QString DialogFilter(const std::string& filter);

// A box's text as it is shown: a run of text without a space longer than a name can be
// read at (a page name a companion sent, a file named in a structure file) keeps its
// beginning and end around an ellipsis, and so does a line past a readable length. The
// box then stays narrower than the screen; the whole text goes to standard error.
inline constexpr qsizetype kLongestShownWord = 80;
inline constexpr qsizetype kLongestShownLine = 400;
QString ReadableText(const QString& text);
// How long a note stays.
inline constexpr int kNoteMilliseconds = 3000;

// The check box of a repeated message's box that ends the flood.
QString SkipRepeatsText();

}  // namespace remont
