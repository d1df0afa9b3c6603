#pragma once
// The thesaurus window: a page from its structure file and a box to find a word in it.
// Built for one opening; its interpreter goes with it.
#include <memory>
#include <string>

#include "controls/TSkForm.h"
#include "support/SkCommand.h"
#include "support/Text.h"

namespace remont {

class TSkStract;
struct InterpreterContext;

// The commands the thesaurus window's owner knows.
StringList TesaurusCommandNames();

class TfrmTesaurus : public TSkForm {
  Q_OBJECT
 public:
  TfrmTesaurus(QWidget* owner, InterpreterContext& context);
  ~TfrmTesaurus() override;

  // Builds the window from "struct_tesaurus.txt".
  void FormCreate();
  void FormShow();
  void TesaurusAction(const RHelpAction& action);
  void FindTez(const RHelpAction& action);

  std::unique_ptr<TSkStract> TesaurusStract;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SetStatus(const std::string& text);
  void FocusEdit();

  InterpreterContext& Context;
};

}  // namespace remont
