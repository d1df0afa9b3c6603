/*
 * Exercises the picture control from loading through zooming, resizing, saving, wallpaper and
 * printing. The fixture packs a generated bitmap into an archive, and the control loads it by name
 * and fits it to a parent widget whose size each test chooses. Dialogs, shell and print calls go
 * to recording objects, so tests read back what was asked for, while written files are decoded
 * again to check their size and content. Two tests call the scaling functions directly, without a
 * control.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTest>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

#include "common/TestFolder.h"
#include "views/ImageView.h"
#include "views/PageBrowser.h"
#include "views/StretchPicture.h"
#include "views/ViewFixture.h"
#include "views/ViewServices.h"

namespace remont::test {
namespace {

// A white picture with a black frame one pixel wide and a black dot at (w/4, h/4): a
// picture resampled from a smaller copy loses the frame's sharpness.
QImage FramedPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int x = 0; x < width; ++x) image.setPixel(x, 0, 0xFF000000), image.setPixel(x, height - 1, 0xFF000000);
  for (int y = 0; y < height; ++y) image.setPixel(0, y, 0xFF000000), image.setPixel(width - 1, y, 0xFF000000);
  // The frame alone is symmetric; the dot, at (25, 25) for 100 x 100, makes a mirrored or turned
  // picture compare unequal.
  image.setPixel(width / 4, height / 4, 0xFF000000);
  return image;
}

// BMP loses nothing, so tests can compare the loaded picture with the source pixel for pixel.
std::string Bmp(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes.toStdString();
}

// The luminance table libjpeg writes for a quality, from its standard table.
std::vector<unsigned> LuminanceTableAt(int quality) {
  static const unsigned standard[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                        14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                        18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                        49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
  // Holds for qualities 1 to 100. At 90 the scale is 200 - 180 = 20, so the first entry becomes
  // (16 * 20 + 50) / 100 = 3 and the last (99 * 20 + 50) / 100 = 20. The clamp matters at 100,
  // where scale 0 would give zero divisors.
  const unsigned scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
  std::vector<unsigned> table;
  for (unsigned q : standard) table.push_back(std::clamp((q * scale + 50) / 100, 1u, 255u));
  return table;
}

struct JpegHead {
  bool Valid = false;
  int Width = 0;
  int Height = 0;
  std::vector<unsigned> Luminance;
};

JpegHead ReadJpegHead(const std::string& bytes) {
  JpegHead head;
  // libjpeg's standard error handler ends the process on a fatal error. Looking for the JPEG start
  // marker first lets a file of another format, such as a PNG, come back as not Valid and fail
  // just its test.
  if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8)
    return head;
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  // The error handler must be in place before the decompressor is created, since creation itself
  // can report errors.
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  // libjpeg reads straight from this buffer, so bytes has to stay alive until the decompressor is
  // destroyed.
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  // Reading the header is enough for the size and the quantisation tables; no pixels are decoded.
  // Table 0 is the one used for luminance by convention.
  if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && info.quant_tbl_ptrs[0]) {
    head.Valid = true;
    head.Width = static_cast<int>(info.image_width);
    head.Height = static_cast<int>(info.image_height);
    // Copied out here because destroying the decompressor frees the table.
    for (unsigned q : info.quant_tbl_ptrs[0]->quantval) head.Luminance.push_back(q);
  }
  jpeg_destroy_decompress(&info);
  return head;
}

class RecordingWallpaper : public ShellServices {
 public:
  void ShellOpen(const std::string&, const std::string&, const std::string&) override {}
  // The bar is written even when not tiled, so a test can tell "file|" from "file|tile" by plain
  // comparison.
  void SetWallpaper(const std::string& file, bool tile) override { Set.push_back(file + (tile ? "|tile" : "|")); }
  std::vector<std::string> Set;
};

class RecordingPrint : public PrintService {
 public:
  void PreviewHtml(QWidget* owner, PageBrowser& viewer) override {
    // The page is copied as HTML during the call, because the viewer no longer exists once
    // PrintImage has returned.
    Previews.push_back({owner, viewer.document()->toHtml().toStdString()});
  }
  void PrintHtml(PageBrowser&) override {}
  void PrintHtmlFile(QWidget*, const std::string&) override {}
  std::vector<std::pair<QWidget*, std::string>> Previews;
};

class Image : public ResourceFixture {
 protected:
  // The image in a shown parent of the given size, its picture pics\p.bmp.
  ImageView& Make(QSize parentSize, const QImage& picture, double minScale = 0, double maxScale = 0,
                  bool scale = true) {
    Archive({{"pics\\p.bmp", Bmp(picture)}});
    // A further call replaces the parent, and Qt deletes the image with it as its child. A
    // reference returned by Make is therefore good only until the next Make.
    Parent = std::make_unique<QWidget>();
    Parent->resize(parentSize);
    Parent->show();
    auto* image = new ImageView(Loader, Prompts, Parent.get());
    image->show();
    // Limits and scaling are set before loading so that the first fit already obeys them. A limit
    // of 0 sets no bound: with both at 0, a 40 x 20 picture fills a parent 400 wide.
    image->MinScale = minScale;
    image->MaxScale = maxScale;
    image->SetScale(scale);
    image->LoadImage("pics\\p.bmp");
    return *image;
  }

  // Destroyed before the members of the base fixture, so the image goes while the Loader and
  // Prompts it was given still exist.
  std::unique_ptr<QWidget> Parent;
};

TEST(FitInto, TheHeightFitOverridesTheZoomRange) {
  struct Case {
    const char* Name;
    QSize Parent;
    QSize Shown;
  };
  // The width fit comes first and is held to 0.5 to 1.5: 400 / 100 = 4 becomes 1.5, and 40 / 100 =
  // 0.4 becomes 0.5, leaving the picture wider than its parent. Only then is a result that is too
  // high cut to the parent's height.
  const Case cases[] = {
      {"wide parent: the largest zoom", {400, 400}, {150, 150}},
      {"narrow parent: the smallest zoom", {40, 400}, {50, 50}},
      {"low parent: its height, below the smallest zoom", {400, 60}, {60, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(FitInto(100, 100, c.Parent, 0.5, 1.5).Size(), c.Shown);
  }
  // Factor belongs to the last step alone: the width fit gives 150 x 150, and 60 / 150 is 0.4,
  // though the picture ends at 0.6 of its original size.
  EXPECT_DOUBLE_EQ(FitInto(100, 100, {400, 60}, 0.5, 1.5).Factor, 0.4);
}

TEST_F(Image, FitsItsPictureToTheParentWithinTheZoomRange) {
  struct Case {
    const char* Name;
    QSize Parent;
    QSize Shown;
  };
  const Case cases[] = {
      {"400 x 400", {400, 400}, {150, 150}},
      {"40 x 400", {40, 400}, {50, 50}},
      {"400 x 60", {400, 60}, {60, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ImageView& image = Make(c.Parent, FramedPicture(100, 100), 0.5, 1.5);
    EXPECT_EQ(image.Picture().size(), c.Shown);
    EXPECT_EQ(image.size(), c.Shown);
    EXPECT_EQ(image.OrigWidth(), 100);
    // The image is centred, and one larger than its parent overhangs both sides: (40 - 50) / 2
    // puts it at x = -5.
    EXPECT_EQ(image.pos(),
              QPoint((c.Parent.width() - c.Shown.width()) / 2, (c.Parent.height() - c.Shown.height()) / 2));
  }
}

// The last factor is exactly 1: the picture is shown as it is, pixel for pixel.
TEST_F(Image, AFactorOfOneKeepsThePictureUntouched) {
  const QImage picture = FramedPicture(200, 100);
  ImageView& image = Make({200, 300}, picture);
  EXPECT_EQ(image.size(), QSize(200, 100));
  // QImage equality also compares the pixel format, so both sides must be RGB32.
  EXPECT_EQ(image.Picture().convertToFormat(QImage::Format_RGB32), picture);
}

TEST_F(Image, WithScaleOffThePictureAndTheControlKeepTheirSizes) {
  ImageView& image = Make({400, 400}, FramedPicture(100, 80), 0.5, 1.5, false);
  EXPECT_EQ(image.Picture().size(), QSize(100, 80));
  image.resize(30, 30);
  EXPECT_EQ(image.size(), QSize(30, 30));
  EXPECT_EQ(image.Picture().size(), QSize(100, 80));
}

// Shrunk and grown again, the picture is as sharp as one fitted at once.
TEST_F(Image, ARefitOnResizeStartsFromTheFullSizePicture) {
  ImageView& image = Make({400, 400}, FramedPicture(100, 100), 0, 1.5);
  const QImage first = image.Picture();
  Parent->resize(20, 400);
  // The size asked for does not last. Resizing the image makes it fit itself to the parent again,
  // here by 20 / 100 to 20 x 20.
  image.resize(1, 1);
  EXPECT_EQ(image.Picture().size(), QSize(20, 20));
  Parent->resize(400, 400);
  image.resize(1, 1);
  EXPECT_EQ(image.size(), QSize(150, 150));
  // Enlarging the 20 x 20 copy would have blurred the frame, so equality shows that the full-size
  // picture was kept.
  EXPECT_EQ(image.Picture(), first);
  EXPECT_EQ(image.pos(), QPoint(125, 125));
}

TEST_F(Image, LoadingTheNameShownDoesNothingEvenWhenTheResourceChanged) {
  ImageView& image = Make({400, 400}, FramedPicture(100, 100));
  const QImage shown = image.Picture();
  // Reopens the archive with a different picture under the old name. Only the new name reaches it,
  // and 40 x 20 then grows by 400 / 40 to 400 x 200.
  Archive({{"pics\\p.bmp", Bmp(FramedPicture(40, 20))}, {"pics\\q.bmp", Bmp(FramedPicture(40, 20))}});
  image.LoadImage("pics\\p.bmp");
  EXPECT_EQ(image.Picture(), shown);
  image.LoadImage("pics\\q.bmp");
  EXPECT_EQ(image.Picture().size(), QSize(400, 200));
}

TEST_F(Image, SuspendedItKeepsItsSizeAndResumesItsOwnScaling) {
  ImageView& image = Make({400, 400}, FramedPicture(100, 100), 0, 1.5);
  image.SuspendScale();
  EXPECT_FALSE(image.Scale());
  Parent->resize(40, 40);
  image.resize(1, 1);
  EXPECT_EQ(image.Picture().size(), QSize(150, 150));
  image.ResumeScale();
  EXPECT_TRUE(image.Scale());
  // Another size than before, because Qt sends no resize event for an unchanged one.
  image.resize(2, 2);
  EXPECT_EQ(image.Picture().size(), QSize(40, 40));
  // Resuming without a suspension must leave scaling as it is.
  image.ResumeScale();
  EXPECT_TRUE(image.Scale());
}

TEST_F(Image, AMissingPictureIsToldAndShowsNothing) {
  Archive({});
  QWidget parent;
  parent.resize(100, 100);
  // Declared after its parent so that it is destroyed first and leaves the parent's child list;
  // the parent would otherwise delete an object on the stack.
  ImageView image(Loader, Prompts, &parent);
  image.SetScale(true);
  image.LoadImage("pics\\none.bmp");
  EXPECT_TRUE(image.Picture().isNull());
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_NE(Shown()[0].find("none.bmp"), std::string::npos);
}

TEST(StretchBitmap, InterpolatesBetweenNeighbours) {
  QImage source(2, 1, QImage::Format_RGB32);
  source.setPixel(0, 0, 0xFF000000);
  source.setPixel(1, 0, 0xFFFFFFFF);
  QImage destination(8, 1, QImage::Format_RGB32);
  StretchBitmap(source, destination);
  ASSERT_EQ(destination.size(), QSize(8, 1));
  int previous = -1;
  for (int x = 0; x < 8; ++x) {
    const int grey = qRed(destination.pixel(x, 0));
    EXPECT_GE(grey, previous);
    previous = grey;
  }
  EXPECT_LT(qRed(destination.pixel(0, 0)), 40);
  EXPECT_GT(qRed(destination.pixel(7, 0)), 215);
  // Copying the nearest pixel would leave x = 3 black. Interpolating between pixel centres gives
  // about 0.375 * 255 = 96, and the bounds leave room for other rounding.
  EXPECT_GT(qRed(destination.pixel(3, 0)), 60);
  EXPECT_LT(qRed(destination.pixel(3, 0)), 195);
}

// Whatever the name's extension, the file is JPEG at quality 90 of the full-size picture.
TEST_F(Image, SavesTheFullSizePictureAsJpegAtQuality90) {
  // Shown at 1.5 times, 96 x 72, so a file of 64 x 48 must come from the unscaled picture.
  ImageView& image = Make({400, 400}, FramedPicture(64, 48), 0.5, 1.5);
  TestFolder out;
  // Each save takes the next answer. A name with an extension is kept, and one without gets
  // ".jpg".
  Prompts.FileAnswers = {out.Logical() + "copy.png", out.Logical() + "plain"};
  image.SaveImageAs();
  image.SaveImageAs();
  ASSERT_GE(Prompts.Log.size(), 2u);
  EXPECT_EQ(Prompts.Log[0].Kind, "save");
  EXPECT_EQ(Prompts.Log[0].Text, "*.jpg|*.jpg|*.*|*.*");
  for (const char* name : {"copy.png", "plain.jpg"}) {
    SCOPED_TRACE(name);
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(out.Logical() + name, bytes));
    const JpegHead head = ReadJpegHead(bytes);
    ASSERT_TRUE(head.Valid);
    EXPECT_EQ(QSize(head.Width, head.Height), QSize(64, 48));
    // A JPEG file does not record its quality, so the quantisation table stands as evidence of it.
    EXPECT_EQ(head.Luminance, LuminanceTableAt(90));
  }
  EXPECT_FALSE(FileExists(out.Logical() + "plain"));
}

TEST_F(Image, ASaveThatCannotBeWrittenIsReported) {
  ImageView& image = Make({400, 400}, FramedPicture(10, 10));
  TestFolder out;
  Prompts.FileAnswers = {out.Logical() + "missing\\folder\\x.jpg"};
  image.SaveImageAs();
  // The first entry is the file dialog, the second the error.
  ASSERT_EQ(Prompts.Log.size(), 2u);
  EXPECT_EQ(Prompts.Log[1].Kind, "error");
  EXPECT_NE(Prompts.Log[1].Text.find("x.jpg"), std::string::npos);
}

// The data folder stands in for the Windows folder; the test gives it one of its own.
class DataFolder {
 public:
  explicit DataFolder(const std::string& native)
      : Was(qgetenv("XDG_DATA_HOME")), Had(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(native));
  }
  ~DataFolder() {
    // An unset variable and an empty one both read back as an empty array; Had tells them apart.
    // Restoring in the destructor also covers a test that an ASSERT leaves early.
    if (Had)
      qputenv("XDG_DATA_HOME", Was);
    else
      qunsetenv("XDG_DATA_HOME");
  }

 private:
  QByteArray Was;
  bool Had;
};

TEST_F(Image, TheWallpaperIsABitmapInTheDataFolderSetNotTiled) {
  ImageView& image = Make({400, 400}, FramedPicture(64, 48), 0.5, 1.5);
  RecordingWallpaper shell;
  image.Shell = &shell;
  TestFolder data;
  DataFolder folder(data.Native());
  image.SetAsWallpaper();
  const std::string file = data.Logical() + "remont\\wallp.bmp";
  ASSERT_EQ(shell.Set, std::vector<std::string>{file + "|"});
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(file, bytes));
  QImage saved;
  ASSERT_TRUE(saved.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()), "BMP"));
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), FramedPicture(64, 48));
}

TEST_F(Image, AWallpaperFileThatCannotBeWrittenIsReportedAndNotSet) {
  ImageView& image = Make({400, 400}, FramedPicture(8, 8));
  RecordingWallpaper shell;
  image.Shell = &shell;
  TestFolder data;
  // A plain file cannot hold a folder, so the data folder below it cannot be made and the write
  // fails.
  data.Write("blocked", "a file where the folder would go");
  DataFolder folder(data.Native() + "/blocked");
  image.SetAsWallpaper();
  EXPECT_TRUE(shell.Set.empty());
  ASSERT_EQ(Prompts.Log.size(), 1u);
  EXPECT_EQ(Prompts.Log[0].Kind, "error");
  EXPECT_NE(Prompts.Log[0].Text.find("wallp.bmp"), std::string::npos);
}

TEST_F(Image, PrintsAPageOfThePictureOverItsParent) {
  ImageView& image = Make({400, 400}, FramedPicture(8, 8));
  // With no print service set, the user is told so and nothing else happens.
  image.PrintImage();
  ASSERT_EQ(Prompts.Log.size(), 1u);
  EXPECT_EQ(Prompts.Log[0].Text, A("Печать недоступна"));
  RecordingPrint printing;
  image.Printing = &printing;
  image.PrintImage();
  ASSERT_EQ(printing.Previews.size(), 1u);
  EXPECT_EQ(printing.Previews[0].first, Parent.get());
  EXPECT_NE(printing.Previews[0].second.find("p.bmp"), std::string::npos);
  // The page viewer made for printing must not stay behind as a child of the parent.
  EXPECT_EQ(Parent->findChildren<PageBrowser*>().size(), 0);
}

}  // namespace
}  // namespace remont::test
