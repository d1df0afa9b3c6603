#pragma once
// An archive file in a fresh folder, opened by a ArchiveReader whose messages are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/ArchiveReader.h"
#include "archive/DatWriter.h"
#include "common/TestFolder.h"
#include "support/RecordingPrompts.h"

namespace remont::test {

class ArchiveFixture : public ::testing::Test {
 protected:
  std::string ArchivePath() const { return Folder.Logical() + "interface.dat"; }
  // Writes the bytes as the archive file and opens it.
  bool OpenBytes(const std::string& bytes) {
    Folder.Write("interface.dat", bytes);
    return Pack.OpenArchive(ArchivePath());
  }
  bool OpenItems(const std::vector<ArchiveItem>& items) { return OpenBytes(BuildArchive(items)); }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : Prompts.Log) texts.push_back(shown.Text);
    return texts;
  }

  TestFolder Folder;
  RecordingPrompts Prompts;
  ArchiveReader Pack{Prompts};
};

}  // namespace remont::test
