/*
 * Tests how pictures are decoded along three paths: by entry name out of an archive, as JPEG
 * straight from bytes, and through a budget that limits the pixels held for a page. One generated
 * picture of four coloured quadrants runs through much of it: it is encoded, sometimes cut short
 * or stored under a misleading name, decoded again and compared at sample points with a tolerance,
 * since JPEG is lossy. The loader and the JPEG decoder report bad data by throwing PictureError,
 * while the budget answers it with a null image.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "archive/ArchiveFixture.h"
#include "archive/ResourceLoader.h"
#include "common/Ansi.h"
#include "common/CraftedPictures.h"
#include "pictures/JpegCodec.h"
#include "pictures/LoadPicture.h"

namespace remont {
namespace {

// Four quadrants of clear colours: survives JPEG closely enough to check.
QImage Quadrants(QImage::Format format = QImage::Format_RGB32) {
  // Painted in RGB32, where setPixel stores the colour as given, and converted only at the end, so
  // that every requested format starts from the same pixels.
  QImage image(32, 16, QImage::Format_RGB32);
  // Each quadrant is 16 x 8, so no 8 x 8 block of JPEG brightness samples mixes two colours. For
  // example (4, 12) has x < 16 and y >= 8, which makes it blue.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(
          x, y, x < 16 ? (y < 8 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) : (y < 8 ? qRgb(0, 255, 0) : qRgb(255, 255, 255)));
  return image.convertToFormat(format);
}

std::string BmpBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes.toStdString();
}

bool Near(QRgb a, QRgb b) {
  // Each channel may be off by at most 23: 255 against 232 passes, 255 against 231 does not. Alpha
  // is not compared.
  return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 && std::abs(qBlue(a) - qBlue(b)) < 24;
}

void ExpectQuadrants(const QImage& image) {
  // Stops only this helper, not the calling test, but it keeps the pixel reads below inside the
  // image. The sample points lie 4 rows from the colour edge at y = 8 and 12 columns from the one
  // at x = 16, away from the blur that JPEG leaves there.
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
    // The length is passed because the literal holds zero bytes; without it the string would end
    // after the seventh byte.
    const std::string gif("GIF89a\x01\0\x01\0\0\0\0;", 14);
    // The same JPEG bytes go in under four names, so a different outcome between them comes from
    // how the entry is stored and not from the picture.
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
  // Made together with the fixture, before SetUp opens the archive, so the loader has to look
  // entries up when it loads and not when it is constructed.
  ResourceLoader Loader{Pack, Prompts};
};

TEST_F(LoadPictureTest, TheExtensionPicksTheDecoder) {
  struct Case {
    const char* name;
    bool decodes;
    std::size_t messages;
  } cases[] = {
      {"A.BMP", true, 0},        {"a.jpg", true, 0},        {"a.jpeg", true, 0},       {"NOEXT", true, 0},
      {"a.gif", false, 0},       {"jpeg.bmp", false, 0},    {"cut.bmp", false, 0},     {"cut.jpg", false, 0},
      {"garbage.jpg", false, 0}, {"missing.jpg", false, 1}, {"missing.bmp", false, 1},
  };
  // A.BMP and NOEXT find entries stored in lower case, so case does not matter. A name without an
  // extension is decoded as JPEG, yet JPEG bytes named jpeg.bmp fail, so the content is not
  // probed. A missing entry adds one prompt to the PictureError; a damaged one adds none.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prompts.Log.clear();
    if (c.decodes) {
      ExpectQuadrants(LoadPicture(Loader, c.name));
    } else {
      // Caught by hand because the text of the error has to be looked at too; an exception of
      // another type still fails the test.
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
    // The exact message tells which decoder a.gif reached; the table above only asks for some
    // text.
    EXPECT_EQ(std::string(e.what()), test::A("Файл не является рисунком JPEG"));
  }
}

TEST(JpegCodec, EncodesAtTheGivenQualityAndDecodesBack) {
  const std::string low = EncodeJpeg(Quadrants(), 5);
  const std::string high = EncodeJpeg(Quadrants(), 100);
  EXPECT_LT(low.size(), high.size());
  ExpectQuadrants(DecodeJpeg(high));
  // Input with an alpha channel has to be accepted as well and keep its colours.
  ExpectQuadrants(DecodeJpeg(EncodeJpeg(Quadrants(QImage::Format_ARGB32), 90)));

  const QImage gray = DecodeJpeg(EncodeJpeg(Quadrants(QImage::Format_Grayscale8), 90));
  // A grey picture stays one byte per pixel through the round trip and is not widened to RGB.
  EXPECT_EQ(gray.format(), QImage::Format_Grayscale8);
  EXPECT_EQ(gray.size(), QSize(32, 16));

  // An image without pixels is an error here, whereas BitmapToJpeg below answers a null pointer
  // with an empty optional.
  EXPECT_THROW(EncodeJpeg(QImage(), 90), PictureError);
}

TEST(JpegCodec, BitmapToJpegGivesNothingForNoBitmap) {
  EXPECT_FALSE(BitmapToJpeg(nullptr, 90).has_value());
  const QImage image = Quadrants();
  const auto bytes = BitmapToJpeg(&image, 90);
  ASSERT_TRUE(bytes.has_value());
  ExpectQuadrants(DecodeJpeg(*bytes));
}

// The size is the frame header's: a file cut after its header still gives it, and bytes
// that are no JPEG give an invalid size, never an error.
TEST(JpegCodec, SizeComesFromTheHeaderAlone) {
  const std::string jpeg = EncodeJpeg(Quadrants(), 90);
  const struct {
    const char* Name;
    std::string Bytes;
    QSize Size;
  } cases[] = {
      {"whole", jpeg, QSize(32, 16)},
      {"cut after the header", jpeg.substr(0, jpeg.size() - 40), QSize(32, 16)},
      {"cut in the marker", jpeg.substr(0, 2), QSize()},
      {"a GIF", std::string("GIF89a\x01\0\x01\0\0\0\0;", 14), QSize()},
      {"nothing", "", QSize()},
  };
  // QSize() is -1 x -1, so an answer of 0 x 0 for bytes without a header would fail here.
  for (const auto& c : cases) EXPECT_EQ(JpegSize(c.Bytes), c.Size) << c.Name;
}

// An error leaves nothing behind that the next decoding trips over.
TEST(JpegCodec, DecodingGoesOnAfterAnError) {
  const std::string jpeg = EncodeJpeg(Quadrants(), 90);
  EXPECT_THROW(DecodeJpeg(std::string(300, '\x55')), PictureError);
  EXPECT_THROW(DecodeJpeg(jpeg.substr(0, 2)), PictureError);
  ExpectQuadrants(DecodeJpeg(jpeg));
  // The second argument asks for fewer pixels. A picture decoded at 8 x 4 would need a device
  // pixel ratio of 4 to keep reporting 32 x 16.
  EXPECT_EQ(DecodeJpeg(jpeg, QSize(8, 4)).deviceIndependentSize().toSize(), QSize(32, 16));
}

std::string Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

// One colour is enough, as the tests that use it check sizes and not pixels.
QImage Flat(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(qRgb(40, 120, 200));
  return image;
}

// Pictures are decoded at about the size they are shown; the page still sees their own
// size as the device independent size, so the layout is the same.
TEST(PictureBudget, DecodesAtTheShownSizeAndKeepsTheOwnSize) {
  const std::string photo = EncodeJpeg(Flat(800, 600), 90);
  struct Case {
    const char* name;
    std::string bytes;
    // A side of 0 follows from the other by proportion: 400 wide out of 800 x 600 gives 300 high,
    // and 120 high out of 640 x 480 gives 160 wide. An empty size asks for the picture's own.
    QSizeF shown;
    QSize own;
    QSize atMost;  // the pixels decoded
  } cases[] = {
      {"JPEG, own size", photo, {}, {800, 600}, {800, 600}},
      {"JPEG, both sides given", photo, {100, 75}, {800, 600}, {100, 75}},
      {"JPEG, width given", photo, {400, 0}, {800, 600}, {400, 300}},
      {"JPEG, larger than its own", photo, {1600, 1200}, {800, 600}, {800, 600}},
      {"JPEG header claiming 8000 x 8000", test::ClaimingJpeg(8000, 8000), {200, 200}, {8000, 8000}, {400, 400}},
      {"JPEG header claiming 65000 x 30000, below 1/8",
       test::ClaimingJpeg(65000, 30000),
       {650, 300},
       {65000, 30000},
       {650, 300}},
      {"PNG, height given", Encoded(Flat(640, 480), "PNG"), {0, 120}, {640, 480}, {160, 120}},
      {"BMP header claiming 9000 x 9000: a grey patch",
       test::ClaimingBmp(9000, 9000),
       {},
       {9000, 9000},
       {PictureBudget::kThumbnailSide, PictureBudget::kThumbnailSide}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new budget for each case, so that the pixels of one do not shrink the next.
    PictureBudget budget;
    const QImage image = budget.Decode(c.bytes, c.shown);
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(image.width(), c.atMost.width());
    EXPECT_LE(image.height(), c.atMost.height());
    // Together with the upper bounds this keeps the width between half of atMost and atMost: the
    // 8000 x 8000 claim shown at 200 has to come out 200 to 400 wide.
    EXPECT_GE(image.width() * 2, c.atMost.width());
    EXPECT_NEAR(image.deviceIndependentSize().width(), c.own.width(), 1);
    // One ratio serves both sides, so rounding the height to whole pixels shows up enlarged. With
    // 30000 claimed rows decoded as 300, one row stands for 100, and the tolerance is 101.
    EXPECT_NEAR(image.deviceIndependentSize().height(), c.own.height(), c.own.height() / image.height() + 1);
  }
}

// Normal pictures come out as before: pixel for pixel, at ratio 1.
TEST(PictureBudget, NormalPicturesAreDecodedAsBefore) {
  for (const char* format : {"JPG", "PNG", "BMP", "GIF"}) {
    SCOPED_TRACE(format);
    const std::string bytes = Encoded(Quadrants(), format);
    PictureBudget budget;
    const QImage image = budget.Decode(bytes, {});
    const QImage plain = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
    EXPECT_EQ(image.devicePixelRatio(), 1.0);
    // Images of different formats do not compare equal, hence the conversions. JPG is measured
    // against DecodeJpeg and not Qt's reader, as two JPEG decoders need not round alike.
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), std::string(format) == "JPG"
                                                               ? DecodeJpeg(bytes).convertToFormat(QImage::Format_RGB32)
                                                               : plain.convertToFormat(QImage::Format_RGB32));
  }
  PictureBudget budget;
  EXPECT_TRUE(budget.Decode("not a picture", {}).isNull());
  EXPECT_TRUE(budget.Decode(EncodeJpeg(Quadrants(), 90).substr(0, 2), {}).isNull());
}

// Twenty small files claiming 8000 x 8000 share one page's budget: what is decoded stays
// within it, and every picture still has its own size for the layout.
TEST(PictureBudget, APageOfHugeClaimsStaysWithinTheBudget) {
  // Shared by all twenty pictures on purpose. At 4 bytes a pixel a single 8000 x 8000 picture
  // would take 256,000,000 bytes.
  PictureBudget budget;
  std::int64_t decoded = 0;
  for (int i = 0; i < 20; ++i) {
    const QImage image = budget.Decode(test::ClaimingJpeg(8000, 8000), {});
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(8000, 8000));
    decoded += image.sizeInBytes();
  }
  // A thumbnail may come out twice its side.
  const std::int64_t thumbnail = std::int64_t{16} * PictureBudget::kThumbnailSide * PictureBudget::kThumbnailSide;
  // Pictures still come out as thumbnails once the budget is spent, so up to twenty of them may
  // lie on top of it. The 16 is 2 x 2 for the doubled sides times 4 bytes a pixel.
  EXPECT_LE(decoded, PictureBudget::kPageBytes + 20 * thumbnail);
  budget.Reset();
  EXPECT_EQ(budget.BytesLeft(), PictureBudget::kPageBytes);
}

}  // namespace
}  // namespace remont
