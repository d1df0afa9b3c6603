#pragma once
// UserPrompts for tests and tools: remembers what would have been shown and answers
// file dialogs and the offer to skip repeated boxes from queues (empty queue: cancelled,
// not skipped).
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/UserPrompts.h"

namespace remont {

class RecordingPrompts : public UserPrompts {
 public:
  struct Shown {
    std::string Kind;  // "message", "error", "open", "save", "print", "page", "note"
    std::string Title;
    std::string Text;
    bool OfferedSkip = false;
  };

  std::string AskOpenFile(const std::string& filter) override { return Answer("open", filter); }
  std::string AskSaveFile(const std::string& filter, const std::string&) override { return Answer("save", filter); }
  // The print dialog is answered from PrintAnswers (empty: cancelled); the request as
  // asked is kept in PrintAsked.
  bool AskPrint(PrintRequest& request) override {
    Log.push_back({"print", "", std::to_string(request.FromPage) + ".." + std::to_string(request.ToPage)});
    PrintAsked.push_back(request);
    if (PrintAnswers.empty()) return false;
    const PrintRequest answer = PrintAnswers.front();
    PrintAnswers.pop_front();
    request.AllPages = answer.AllPages;
    request.FromPage = answer.FromPage;
    request.ToPage = answer.ToPage;
    request.PrinterName = answer.PrinterName;
    return true;
  }
  void ShowNote(const std::string& text) override { Log.push_back({"note", "", text}); }
  std::optional<int> AskPageNumber(int value, int maximum) override {
    Log.push_back({"page", "", std::to_string(value) + "/" + std::to_string(maximum)});
    return Next(PageAnswers, std::optional<int>());
  }

  std::vector<Shown> Log;
  std::deque<std::string> FileAnswers;
  std::deque<bool> SkipAnswers;
  std::deque<PrintRequest> PrintAnswers;
  std::vector<PrintRequest> PrintAsked;
  std::deque<std::optional<int>> PageAnswers;
  // Runs while a message or error box would be up, after it is recorded: a test acts
  // there as the user at the box.
  std::function<void()> WhileShown;

 protected:
  bool PresentMessage(const std::string& text, bool offerSkip) override {
    return Record({"message", "", text, offerSkip});
  }
  bool PresentError(const std::string& title, const std::string& text, bool offerSkip) override {
    return Record({"error", title, text, offerSkip});
  }

 private:
  // True when the box's offer to show no more of its kind is taken.
  bool Record(Shown box) {
    const bool offered = box.OfferedSkip;
    Log.push_back(std::move(box));
    if (WhileShown) WhileShown();
    return offered && Next(SkipAnswers, false);
  }
  template <class T>
  static T Next(std::deque<T>& answers, T otherwise) {
    if (answers.empty()) return otherwise;
    T a = answers.front();
    answers.pop_front();
    return a;
  }
  std::string Answer(const char* kind, const std::string& filter) {
    Log.push_back({kind, "", filter});
    return Next(FileAnswers, std::string());
  }
};

}  // namespace remont
