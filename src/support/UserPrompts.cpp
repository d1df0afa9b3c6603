/*
 * Decides whether a message or error box is shown, shown with an offer to skip its kind, or
 * dropped. Both Show methods ask Note first and record the kind as skipped when the presenter
 * returns true; the records are cleared where the outermost operation begins and ends.
 */
#include "support/UserPrompts.h"

#include <algorithm>

namespace remont {

std::string MessageKind(const std::string& text) {
  const std::size_t lineBreak = text.find_first_of("\r\n");
  const std::size_t colon = text.find(": ");
  // npos is the largest value, so min picks the break that exists, or the whole text when neither
  // does.
  return text.substr(0, std::min(lineBreak, colon));
}

void UserPrompts::ShowMessage(const std::string& text) {
  // The prefix keeps messages and errors with the same text as separate kinds.
  const std::string kind = "message\n" + MessageKind(text);
  const Seen seen = Note(kind);
  if (seen == Seen::Skipped) return;
  if (PresentMessage(text, seen == Seen::Repeated)) SkippedKinds.insert(kind);
}

void UserPrompts::ShowError(const std::string& title, const std::string& text) {
  const std::string kind = "error\n" + title + "\n" + MessageKind(text);
  const Seen seen = Note(kind);
  if (seen == Seen::Skipped) return;
  if (PresentError(title, text, seen == Seen::Repeated)) SkippedKinds.insert(kind);
}

UserPrompts::Seen UserPrompts::Note(const std::string& kind) {
  if (SkippedKinds.count(kind) != 0) return Seen::Skipped;
  return ShownKinds.insert(kind).second ? Seen::First : Seen::Repeated;
}

// Boxes between operations (while the program starts, say) count as one operation.
void UserPrompts::BeginOperation() {
  if (OperationDepth++ == 0) Forget();
}

void UserPrompts::EndOperation() {
  // An end without a begin is ignored, so the depth cannot go negative.
  if (OperationDepth > 0 && --OperationDepth == 0) Forget();
}

void UserPrompts::Forget() {
  ShownKinds.clear();
  SkippedKinds.clear();
}

}  // namespace remont
