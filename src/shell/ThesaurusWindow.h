#pragma once
// The thesaurus window: a page from its structure file and a box to find a word in it.
// Built for one opening; its interpreter goes with it.
#include <memory>
#include <string>

#include "controls/SkinnedWindow.h"
#include "support/ActionParser.h"
#include "support/Text.h"

namespace remont {

class ScreenInterpreter;
struct InterpreterContext;

// The commands the thesaurus window's owner knows.
StringList ThesaurusCommandNames();

class ThesaurusWindow : public SkinnedWindow {
  Q_OBJECT
 public:
  ThesaurusWindow(QWidget* owner, InterpreterContext& context);
  ~ThesaurusWindow() override;

  // Builds the window from "struct_tesaurus.txt". False when the building stopped at a
  // fault: the window is not to be shown.
  bool FormCreate();
  void FormShow();
  void ThesaurusAction(const ParsedAction& action);
  void FindTez(const ParsedAction& action);

  std::unique_ptr<ScreenInterpreter> ThesaurusScreen;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SetStatus(const std::string& text);
  void FocusEdit();

  InterpreterContext& Context;
};

}  // namespace remont
