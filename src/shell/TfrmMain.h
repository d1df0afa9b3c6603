#pragma once
// The main window: it opens the archive, carries the main menu screen and the viewing
// screen, and owns the commands that concern the program as a whole.
#include <QPointer>
#include <memory>
#include <string>

#include "controls/TSkForm.h"
#include "support/SkCommand.h"
#include "support/Text.h"

namespace remont {

class TDatPack;
class TSkStract;
class TfrmSearch;
struct InterpreterContext;

// The commands the owners of the main menu and viewing screens know.
StringList MainScreenCommandNames();
StringList ShowScreenCommandNames();

class TfrmMain : public TSkForm {
  Q_OBJECT
 public:
  TfrmMain(InterpreterContext& context, TDatPack& pack);
  ~TfrmMain() override;

  // Opens the archive and builds the screens.
  void FormCreate();
  void BuildScreens();
  void MainScreenAction(const RHelpAction& action);
  void ShowScreenAction(const RHelpAction& action);
  // The rows of the two handlers' tables.
  void GoMain(const RHelpAction& action);
  void GoMainMenu(const RHelpAction& action);
  void GoFind(const RHelpAction& action);
  void GoTesaurus(const RHelpAction& action);
  void About(const RHelpAction& action);

  std::unique_ptr<TSkStract> MainStract;
  std::unique_ptr<TSkStract> ShowStract;
  // The search window holds the search and its state; the modal windows hold their
  // interpreters and exist only while they are open.
  QPointer<TfrmSearch> SearchForm;
  QPointer<TSkForm> TesaurusForm;
  QPointer<TSkForm> AboutForm;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCloseQuery();

  InterpreterContext& Context;
  TDatPack& Pack;
  bool Closed = false;
};

}  // namespace remont
