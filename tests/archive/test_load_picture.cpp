/*
 * Checks that pictures in an archive decode to the right colours or fail with PictureError. SetUp
 * packs one drawn image as BMP and JPEG under several names, with damaged files beside it; the
 * tests load them through Loader or call the JPEG codec directly. Decoded colours are judged by
 * one pixel in each quadrant.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "ArchiveFixture.h"
#include "archive/JpegCodec.h"
#include "archive/LoadPicture.h"
#include "archive/Resources.h"

namespace remont {
namespace {

// Four quadrants of clear colours: survives JPEG closely enough to check.
QImage Quadrants(QImage::Format format = QImage::Format_RGB32) {
  QImage image(32, 16, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, x < 16 ? (y < 8 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) : (y < 8 ? qRgb(0, 255, 0) : qRgb(255, 255, 255)));
  return image.convertToFormat(format);
}

std::string BmpBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes.toStdString();
}

// JPEG loses detail, so each colour channel may be off by up to 23.
bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 && std::abs(qBlue(a) - qBlue(b)) < 24;
}

void ExpectQuadrants(const QImage& image) {
  // The size is asserted first: a failed ASSERT leaves this function, so the pixels below are not
  // read outside a smaller image. Each sample lies well inside its 16 by 8 quadrant, away from the
  // edges where JPEG mixes colours.
  ASSERT_EQ(image.size(), QSize(32, 16));
  EXPECT_TRUE(Near(image.pixel(4, 4), qRgb(255, 0, 0)));
  EXPECT_TRUE(Near(image.pixel(4, 12), qRgb(0, 0, 255)));
  EXPECT_TRUE(Near(image.pixel(28, 4), qRgb(0, 255, 0)));
  EXPECT_TRUE(Near(image.pixel(28, 12), qRgb(255, 255, 255)));
}

class LoadPictureTest : public test::ArchiveFixture {
 protected:
  void SetUp() override {
    const std::string jpeg = EncodeJpeg(Quadrants(), 95);
    // The length is given because the text holds zero bytes: 6 for the signature, 7 for the screen
    // and 1 for the end mark.
    const std::string gif("GIF89a\x01\0\x01\0\0\0\0;", 14);
    ASSERT_TRUE(OpenItems({{"a.bmp", BmpBytes(Quadrants()), 0},
                           {"a.jpg", jpeg, 1},
                           {"a.jpeg", jpeg, 0},
                           {"jpeg.bmp", jpeg, 0},
                           {"noext", jpeg, 0},
                           {"a.gif", gif, 0},
                           {"cut.bmp", BmpBytes(Quadrants()).substr(0, 20), 0},
                           {"cut.jpg", jpeg.substr(0, 2), 0},
                           {"garbage.jpg", std::string(300, '\x55'), 0}}));
  }
  ResourceLoader Loader{Pack, Prompts};
};

TEST_F(LoadPictureTest, TheExtensionPicksTheDecoder) {
  // The decoder follows the name, not the content: JPEG bytes named jpeg.bmp fail, while NOEXT is
  // read as JPEG. A picture that is there but cannot be decoded throws without a message; a
  // missing one throws and shows one message.
  struct Case {
    const char* name;
    bool decodes;
    std::size_t messages;
  } cases[] = {
      {"A.BMP", true, 0},        {"a.jpg", true, 0},         {"a.jpeg", true, 0},      {"NOEXT", true, 0},
      {"a.gif", false, 0},       {"jpeg.bmp", false, 0},     {"cut.bmp", false, 0},    {"cut.jpg", false, 0},
      {"garbage.jpg", false, 0}, {"missing.jpg", false, 1},  {"missing.bmp", false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prompts.Log.clear();
    if (c.decodes) {
      ExpectQuadrants(LoadPicture(Loader, c.name));
    } else {
      try {
        LoadPicture(Loader, c.name);
        ADD_FAILURE() << "no PictureError";
      } catch (const PictureError& e) {
        EXPECT_NE(std::string(e.what()), "");
      }
    }
    EXPECT_EQ(Prompts.Log.size(), c.messages);
  }
}

TEST_F(LoadPictureTest, GifIsReportedByTheJpegDecoder) {
  try {
    LoadPicture(Loader, "a.gif");
    FAIL() << "no PictureError";
  } catch (const PictureError& e) {
    // With a start position of 0, rfind can match only at the beginning, so this tests the prefix.
    EXPECT_EQ(std::string(e.what()).rfind("JPEG error", 0), 0u) << e.what();
  }
}

TEST(JpegCodec, EncodesAtTheGivenQualityAndDecodesBack) {
  const std::string low = EncodeJpeg(Quadrants(), 5);
  const std::string high = EncodeJpeg(Quadrants(), 100);
  EXPECT_LT(low.size(), high.size());
  ExpectQuadrants(DecodeJpeg(high));
  ExpectQuadrants(DecodeJpeg(EncodeJpeg(Quadrants(QImage::Format_ARGB32), 90)));

  const QImage gray = DecodeJpeg(EncodeJpeg(Quadrants(QImage::Format_Grayscale8), 90));
  EXPECT_EQ(gray.format(), QImage::Format_Grayscale8);
  EXPECT_EQ(gray.size(), QSize(32, 16));

  // A null image throws here, while BitmapToJpeg answers a null pointer with an empty result.
  EXPECT_THROW(EncodeJpeg(QImage(), 90), PictureError);
}

TEST(JpegCodec, BitmapToJpegGivesNothingForNoBitmap) {
  EXPECT_FALSE(BitmapToJpeg(nullptr, 90).has_value());
  const QImage image = Quadrants();
  const auto bytes = BitmapToJpeg(&image, 90);
  ASSERT_TRUE(bytes.has_value());
  ExpectQuadrants(DecodeJpeg(*bytes));
}

}  // namespace
}  // namespace remont
