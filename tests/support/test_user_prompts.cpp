/*
 * Checks that a user can end a run of similar messages. PromptOperation marks the span in which
 * repeats are counted, RecordingPrompts takes its answers to the offers from SkipAnswers and logs
 * the boxes shown, and Boxes turns that log into letters to compare. A skipped message leaves no
 * entry, so it shows by its absence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RecordingPrompts.h"

namespace remont {
namespace {

// What was shown, one letter a box: "m" a plain box, "M" one offering to skip the rest.
std::string Boxes(const RecordingPrompts& prompts) {
  std::string boxes;
  for (const auto& shown : prompts.Log) boxes += shown.OfferedSkip ? 'M' : 'm';
  return boxes;
}

// The kind ends at the line break, so these all count as one kind whatever the number.
std::string Missing(int i) { return "Not found\r\nfile" + std::to_string(i); }

TEST(UserPrompts, AFloodOfOneKindCanBeEndedWithinAnOperation) {
  struct Case {
    const char* Name;
    std::vector<bool> Skips;
    const char* Expected;
  };
  const std::vector<Case> cases = {
      {"the first box is plain, each repeat offers to skip", {}, "mMMMM"},
      {"skipping at the first offer ends the flood", {true}, "mM"},
      {"declining an offer asks again at the next repeat", {false, false, true}, "mMMM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RecordingPrompts prompts;
    // When the answers run out, an offer counts as declined: with none given, all four repeats are
    // shown.
    prompts.SkipAnswers.assign(c.Skips.begin(), c.Skips.end());
    PromptOperation operation(prompts);
    for (int i = 0; i < 5; ++i) prompts.ShowMessage(Missing(i));
    EXPECT_EQ(Boxes(prompts), c.Expected);
  }
}

TEST(UserPrompts, SkippingEndsOnlyThatKindAndOnlyUntilTheOperationEnds) {
  RecordingPrompts prompts;
  prompts.SkipAnswers = {true};
  {
    PromptOperation operation(prompts);
    {
      // A nested operation is part of the one around it.
      PromptOperation nested(prompts);
      prompts.ShowMessage(Missing(1));
      // The repeat takes the one true answer. The skip must outlive the nested operation, so
      // Missing(3) is not logged.
      prompts.ShowMessage(Missing(2));
    }
    prompts.ShowMessage(Missing(3));
    prompts.ShowMessage("Another message: x");
    // The same text under a title is another kind, and each title has its own, so both errors show
    // as plain boxes.
    prompts.ShowError("struct.txt", "Not found\r\nfile4");
    prompts.ShowError("other.txt", "Not found\r\nfile5");
  }
  PromptOperation next(prompts);
  prompts.ShowMessage(Missing(6));
  ASSERT_EQ(prompts.Log.size(), 6u);
  EXPECT_EQ(Boxes(prompts), "mMmmmm");
  EXPECT_EQ(prompts.Log[2].Text, "Another message: x");
  EXPECT_EQ(prompts.Log[5].Text, Missing(6));
}

TEST(UserPrompts, TheKindIsTheTextBeforeItsVariablePart) {
  EXPECT_EQ(MessageKind("Not found \r\nZ:\\a.htm"), "Not found ");
  EXPECT_EQ(MessageKind("GetComponent. Control not found: name"), "GetComponent. Control not found");
  EXPECT_EQ(MessageKind("A whole message"), "A whole message");
  EXPECT_EQ(MessageKind(""), "");
}

}  // namespace
}  // namespace remont
