#pragma once
// UserPrompts for tests and tools: remembers what would have been shown and answers
// file dialogs from a queue (empty queue: cancelled).
#include <deque>
#include <string>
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

  void ShowMessage(const std::string& text) override { Log.push_back({"message", "", text}); }
  void ShowError(const std::string& title, const std::string& text) override {
    Log.push_back({"error", title, text});
  }
  std::string AskOpenFile(const std::string& filter) override { return Answer("open", filter); }
  std::string AskSaveFile(const std::string& filter, const std::string&) override {
    return Answer("save", filter);
  }

  std::vector<Shown> Log;
  std::deque<std::string> FileAnswers;

 private:
  std::string Answer(const char* kind, const std::string& filter) {
    Log.push_back({kind, "", filter});
    if (FileAnswers.empty()) return {};
    std::string a = FileAnswers.front();
    FileAnswers.pop_front();
    return a;
  }
};

}  // namespace remont
