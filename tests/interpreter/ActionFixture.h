#pragma once
// Screens whose actions are watched: what the owner was handed, the plain messages
// shown, what went to the shell and how the program was ended.
#include <QApplication>
#include <functional>
#include <string>
#include <vector>

#include "controls/ModalScreenWindow.h"
#include "interpreter/ScreenFixture.h"
#include "views/ViewFixture.h"

namespace remont::test {

class ActionFixture : public ScreenFixture {
 protected:
  ActionFixture() {
    Context.Shell = &Shell;
    Context.EndProgram = [this](int code) { ExitCodes.push_back(code); };
  }

  // Builds the screen from the first file of the archive and watches its hand-overs.
  std::unique_ptr<ScreenInterpreter> Open(const std::vector<std::pair<std::string, std::string>>& files) {
    Archive(files);
    auto s = Screen(files.front().first);
    s->LoadStructure();
    s->SetOwnerHandler([this](const ParsedAction& a) { Handed.push_back(a); });
    s->Activate();
    return s;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : Prompts.Log)
      if (shown.Kind == "message") texts.push_back(shown.Text);
    return texts;
  }

  std::vector<std::string> HandedActions() const {
    std::vector<std::string> texts;
    for (const ParsedAction& a : Handed) texts.push_back(a.Action);
    return texts;
  }

  // Runs work once the next modal window is up; a window still open afterwards is closed,
  // so that a test never hangs in a modal loop.
  static void WhenModal(std::function<void(ModalScreenWindow&)> work) {
    QMetaObject::invokeMethod(
        qApp,
        [work = std::move(work)] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<ModalScreenWindow*>(w); form && form->isVisible()) {
              work(*form);
              if (form->isVisible()) form->close();
              return;
            }
        },
        Qt::QueuedConnection);
  }

  static int OpenModalWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<ModalScreenWindow*>(w)) ++n;
    return n;
  }

  RecordingShell Shell;
  std::vector<ParsedAction> Handed;
  std::vector<int> ExitCodes;
};

}  // namespace remont::test
