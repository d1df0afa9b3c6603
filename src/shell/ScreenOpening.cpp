/*
 * Holds the opening steps shared by several windows: naming and sizing the window, then building
 * its screen under the error guard.
 */
#include "shell/ScreenOpening.h"

#include "controls/SkinnedWindow.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/ScreenInterpreter.h"
#include "platform/ErrorBoundary.h"
#include "platform/QtText.h"

namespace remont {

void SetUpWindow(SkinnedWindow& window, const char* objectName, const std::string& caption, QSize size) {
  window.setObjectName(objectName);
  window.setWindowTitle(ToWide(caption));
  window.resize(size);
}

bool OpenScreen(std::unique_ptr<ScreenInterpreter>& screen, SkinnedWindow& window, const std::string& structName,
                InterpreterContext& context, std::function<void(const ParsedAction&)> owner) {
  screen = std::make_unique<ScreenInterpreter>(&window, structName, context);
  // The result is kept, not returned at once, so that the owner handler is set even when the
  // building stopped at a fault.
  const bool built = RunGuarded(context.Prompts, [&] { screen->LoadStructure(); });
  if (owner) screen->SetOwnerHandler(std::move(owner));
  return built;
}

}  // namespace remont
