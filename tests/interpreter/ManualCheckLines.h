#pragma once
// The manual checker run on a manual of a few text files, as the lines bma prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "archive/ArchiveReader.h"
#include "archive/DatWriter.h"
#include "common/Ansi.h"
#include "common/TestFolder.h"
#include "interpreter/ManualCheck.h"
#include "support/CodePage.h"
#include "support/RecordingPrompts.h"

namespace remont::test {

// Names and texts in UTF-8, stored in code page 1251.
using Files = std::vector<std::pair<std::string, std::string>>;

inline std::vector<std::string> CheckLines(const Files& files) {
  std::vector<ArchiveItem> items;
  for (const auto& [name, text] : files) items.push_back({name, A(text), 0});
  TestFolder folder;
  RecordingPrompts prompts;
  ArchiveReader pack(prompts);
  EXPECT_TRUE(pack.OpenArchive(folder.Write("interface.dat", BuildArchive(items))));
  std::vector<std::string> lines;
  for (const CheckFinding& f :
       ManualCheck(pack, {{{"struct_main.txt", {"go_main"}}}, {"struct_main.txt", "struct_show.txt"}, {}}).Run())
    lines.push_back(AnsiToUtf8(FormatFinding(f)));
  return lines;
}

// Each of wanted starts one printed line, and every printed line starts with one of them.
inline void ExpectLinesStarting(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
  auto starts = [](const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; };
  std::string printed;
  for (const std::string& line : lines) printed += line + "\n";
  SCOPED_TRACE("printed:\n" + printed);
  for (const std::string& want : wanted)
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return starts(l, want); })) << want;
  for (const std::string& line : lines)
    EXPECT_TRUE(std::any_of(wanted.begin(), wanted.end(), [&](const std::string& w) { return starts(line, w); }))
        << "unexpected: " << line;
}

}  // namespace remont::test
