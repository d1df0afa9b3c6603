#pragma once
// UserPrompts for tests and tools: remembers what would have been shown and answers
// file dialogs from a queue (empty queue: cancelled).
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/UserPrompts.h"

namespace remont {

class RecordingPrompts : public UserPrompts {
 public:
  struct Shown {
    std::string Kind;  // "message", "error", "open", "save"
    std::string Title;
    std::string Text;
  };

  void ShowMessage(const std::string& text) override { Record({"message", "", text}); }
  void ShowError(const std::string& title, const std::string& text) override { Record({"error", title, text}); }
  std::string AskOpenFile(const std::string& filter) override { return Answer("open", filter); }
  std::string AskSaveFile(const std::string& filter, const std::string&) override {
    return Answer("save", filter);
  }

  std::vector<Shown> Log;
  std::deque<std::string> FileAnswers;
  // Runs while a message or error box would be up, after it is recorded: a test acts
  // there as the user at the box.
  std::function<void()> WhileShown;

 private:
  void Record(Shown box) {
    Log.push_back(std::move(box));
    if (WhileShown) WhileShown();
  }
  std::string Answer(const char* kind, const std::string& filter) {
    Log.push_back({kind, "", filter});
    if (FileAnswers.empty()) return {};
    std::string a = FileAnswers.front();
    FileAnswers.pop_front();
    return a;
  }
};

}  // namespace remont
