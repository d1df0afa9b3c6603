#pragma once
// Every message box and file dialog of the system goes through this interface: the
// desktop implementation shows them, tests record and answer them.
#include <optional>
#include <set>
#include <string>

namespace remont {

// The print dialog's question and answer: pages are numbered from 1.
struct PrintRequest {
  int MinPage = 1;
  int MaxPage = 9999;
  int FromPage = 1;
  int ToPage = 1;
  bool PageRangeAllowed = true;
  // The answer: all pages, or FromPage..ToPage; the printer chosen (empty: the default).
  bool AllPages = true;
  std::string PrinterName;
};

class UserPrompts {
 public:
  virtual ~UserPrompts() = default;
  // A plain message box. Texts are code page 1251.
  void ShowMessage(const std::string& text);
  // An error box with a heading (ReportError of structure files, failed commands).
  void ShowError(const std::string& title, const std::string& text);
  // Open-file dialog; filter like "*.txt". Logical path of the chosen file, or empty.
  virtual std::string AskOpenFile(const std::string& filter) = 0;
  // Save-file dialog with a proposed name. Logical path, or empty when cancelled.
  virtual std::string AskSaveFile(const std::string& filter, const std::string& proposedName) = 0;
  // The print dialog; false when cancelled. The request's range is shown and answered.
  // Prompts with nobody to answer (tools, benchmarks) cancel both questions.
  virtual bool AskPrint(PrintRequest&) { return false; }
  // The go-to-page dialog with value shown, 1..maximum; none when cancelled.
  virtual std::optional<int> AskPageNumber(int, int) { return std::nullopt; }
  // A short sign that something done in silence has happened (or could not): it passes
  // by itself and asks for nothing. Prompts with nobody to see it drop it.
  virtual void ShowNote(const std::string&) {}

  // One operation of the user's: the work one Qt event hands the interpreter. Nested
  // operations count as the one around them. The first box of a kind within an operation
  // is shown as it is; each later one offers to show no more of that kind until the
  // operation ends, so a flood of one message (a missing picture per node) can be ended.
  void BeginOperation();
  void EndOperation();

 protected:
  // Shows one box. With offerSkip it also offers "show no more of these"; true when the
  // user took that.
  virtual bool PresentMessage(const std::string& text, bool offerSkip) = 0;
  virtual bool PresentError(const std::string& title, const std::string& text, bool offerSkip) = 0;

 private:
  enum class Seen { First, Repeated, Skipped };
  Seen Note(const std::string& kind);
  void Forget();

  int OperationDepth = 0;
  std::set<std::string> ShownKinds;
  std::set<std::string> SkippedKinds;
};

// What makes two messages the same kind: their text up to the first line break or ": ",
// where the variable part (a file name, a control name) usually begins.
std::string MessageKind(const std::string& text);

// Begins an operation for as long as it lives.
class PromptOperation {
 public:
  explicit PromptOperation(UserPrompts& prompts) : Prompts(prompts) { Prompts.BeginOperation(); }
  ~PromptOperation() { Prompts.EndOperation(); }
  PromptOperation(const PromptOperation&) = delete;
  PromptOperation& operator=(const PromptOperation&) = delete;

 private:
  UserPrompts& Prompts;
};

}  // namespace remont
