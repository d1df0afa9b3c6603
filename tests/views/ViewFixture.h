#pragma once
// An archive of pages and pictures built in the test, opened as if it lay in the
// program folder, and a loader whose messages are recorded.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <string>
#include <vector>

#include "archive/ArchiveReader.h"
#include "archive/DatWriter.h"
#include "archive/ResourceLoader.h"
#include "common/Ansi.h"
#include "common/TestFolder.h"
#include "support/Paths.h"
#include "support/RecordingPrompts.h"
#include "support/ShellServices.h"

namespace remont::test {

// A picture of one colour in a format Qt can write ("PNG", "BMP", "JPG").
inline std::string PictureBytes(const char* format, const QColor& colour, int width = 8, int height = 8) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

// A 1x1 GIF that loops forever through frames of the given palette indexes (0 red,
// 1 green, 2 blue), 20 ms each. Each frame's image data is the smallest LZW stream:
// clear code 4, the pixel, end code 5, packed into 3-bit codes.
inline std::string AnimatedGif(const std::vector<int>& frames) {
  std::string gif = "GIF89a";
  gif += std::string("\x01\x00\x01\x00", 4);  // logical screen 1x1
  gif += std::string("\x81\x00\x00", 3);      // global colour table of 4 entries
  gif += std::string("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\x00\x00\x00", 12);
  gif += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);  // loop forever
  for (int index : frames) {
    gif += std::string("\x21\xF9\x04\x00\x02\x00\x00\x00", 8);           // delay 20 ms
    gif += std::string("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);  // 1x1 at 0,0
    const unsigned bits = 4u | (static_cast<unsigned>(index) << 3) | (5u << 6);
    gif += '\x02';  // code size 2
    gif += '\x02';  // 2 data bytes
    gif += static_cast<char>(bits & 0xFF);
    gif += static_cast<char>(bits >> 8);
    gif += '\x00';
  }
  gif += '\x3B';
  return gif;
}

// What was handed to the shell.
class RecordingShell : public ShellServices {
 public:
  void ShellOpen(const std::string& fileName, const std::string& parameters, const std::string& verb) override {
    Opened.push_back(fileName + "|" + parameters + "|" + verb);
  }
  void SetWallpaper(const std::string&, bool) override {}
  std::vector<std::string> Opened;
};

class ResourceFixture : public ::testing::Test {
 protected:
  void Archive(const std::vector<ArchiveItem>& items) {
    const std::string path = Folder.Write("interface.dat", BuildArchive(items));
    ASSERT_TRUE(Pack.OpenArchive(path));
    // In the program the archive lies in the program folder, against which page names
    // are made absolute; names are then cut back by that folder's length.
    Pack.BaseDir = AppDir();
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& shown : Prompts.Log) texts.push_back(shown.Kind + ":" + shown.Text);
    return texts;
  }

  TestFolder Folder;
  RecordingPrompts Prompts;
  ArchiveReader Pack{Prompts};
  ResourceLoader Loader{Pack, Prompts};
};

}  // namespace remont::test
