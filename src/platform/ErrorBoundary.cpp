/*
 * Runs a callback inside a PromptOperation that is opened before the try block, so the error box
 * for a std::exception still belongs to that operation.
 */
#include "platform/ErrorBoundary.h"

#include <QGuiApplication>
#include <exception>

#include "platform/QtText.h"
#include "support/UserPrompts.h"

namespace remont {

bool RunGuarded(UserPrompts& prompts, const std::function<void()>& work) {
  PromptOperation operation(prompts);
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    prompts.ShowError(ToAnsi(QGuiApplication::applicationDisplayName()), e.what());
  }
  return false;
}

}  // namespace remont
