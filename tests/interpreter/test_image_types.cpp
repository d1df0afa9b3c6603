/*
 * Builds small screens around a picture control and checks how pictures are fitted, clicked,
 * commanded, saved and centred. BuildWith writes an archive with a structure text, two bitmaps and
 * a page, opens it and loads the screen from it. The tests then find controls by name, run action
 * text or imitate a click, and read the outcome from the control or from what the fixture
 * collected. Expected sizes follow from the bitmaps' dimensions and the zoom limits in the
 * structure text.
 */
#include <QBuffer>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "controls/ScrollArea.h"
#include "controls/SkinnedWindow.h"
#include "interpreter/ControlFixture.h"
#include "views/ImageView.h"
#include "views/ViewServices.h"

namespace remont {
namespace {

using test::Ansi;

// Encodes a one-coloured picture in memory through a QBuffer that writes into bytes. Only the
// dimensions matter to the tests.
std::string Bmp(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes.toStdString();
}

// Takes the place of the picture window: each request is kept as "base file|picture", so a test
// can compare both arguments at once.
class RecordingPictures : public PictureService {
 public:
  void ShowPicture(const std::string& baseFile, const std::string& picture) override {
    Shown.push_back(baseFile + "|" + picture);
  }
  std::vector<std::string> Shown;
};

class ImageTypes : public test::ControlFixture {
 protected:
  // A 400 x 300 screen with pictures of 100 x 100 and 40 x 20 and a page.
  std::unique_ptr<ScreenInterpreter> BuildWith(const std::string& objects) {
    // The form section comes first, so the objects passed in must open with a section of their
    // own.
    const std::string structure = "[f]\ntype=form\nhide_caption=1\nwidth=400\nheight=300\n" + objects;
    const std::vector<ArchiveItem> items{{"screen.txt", Ansi(structure.c_str()), 0},
                                         {"pics\\p.bmp", Bmp(100, 100), 0},
                                         {"pics\\q.bmp", Bmp(40, 20), 0},
                                         {"html\\p.htm", "<html><body>page</body></html>", 0}};
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and would not
    // compile in a function that returns the screen.
    EXPECT_TRUE(Pack.OpenArchive(Folder.Write("interface.dat", BuildArchive(items))));
    Pack.BaseDir = AppDir();
    auto s = Screen("screen.txt", NewWindow());
    s->LoadStructure();
    return s;
  }

  // With limits of 50 and 250 percent, the 100 x 100 picture may measure from 50 to 250 pixels a
  // side.
  static constexpr const char* kImage =
      "[mnu]\ntype=pop_menu\ncaption=a\naction=nil\n"
      "[img]\ntype=image\nscale=1\nmin_scale=50\nmax_scale=250\ncenter=1\nmenu=mnu\naction=test*a*b\n"
      "load=pics\\p.bmp\n";
};

TEST_F(ImageTypes, TheKeysSetTheZoomRangeInPercentAndLoadAFittedPicture) {
  auto s = BuildWith(kImage);
  ImageView* image = s->Lookups().Get<ImageView>("img");
  ASSERT_TRUE(image);
  EXPECT_DOUBLE_EQ(image->MaxScale, 2.5);
  EXPECT_DOUBLE_EQ(image->MinScale, 0.5);
  EXPECT_TRUE(image->Scale());
  EXPECT_TRUE(image->Center());
  // The form's height of 300 would allow up to three times the size, but the limit of 2.5 stops
  // the picture at 250.
  EXPECT_EQ(image->Picture().size(), QSize(250, 250));
  EXPECT_EQ(image->size(), QSize(250, 250));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ImageTypes, AClickRunsTheImagesAction) {
  auto s = BuildWith(kImage);
  SkinnedWindow* window = s->Window();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ImageView* image = s->Lookups().Get<ImageView>("img");
  QTest::mouseClick(image, Qt::LeftButton, {}, image->rect().center());
  // The first piece of "test*a*b" is the command; the rest, "a*b", reaches it as its argument.
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{"a*b"});
}

TEST_F(ImageTypes, TheImageCommands) {
  auto s = BuildWith(kImage);
  ImageView* image = s->Lookups().Get<ImageView>("img");
  s->ExecuteActionText("img_load*img*pics\\q.bmp");
  EXPECT_EQ(image->PictureName(), "pics\\q.bmp");
  // The zoom limit stays with the control when the picture changes: 40 x 20 times 2.5 is 100 x 50.
  EXPECT_EQ(image->Picture().size(), QSize(100, 50));
  s->ExecuteActionText("img_visible*img*0");
  EXPECT_TRUE(image->isHidden());
  s->ExecuteActionText("img_visible*img");
  EXPECT_FALSE(image->isHidden());
  s->ExecuteActionText("img_print*img");
  EXPECT_EQ(MessagesShown(), std::vector<std::string>{Ansi("Печать недоступна")});
  const std::string saved = Folder.Logical() + "saved.jpg";
  // The answer is queued before the command runs, since saving asks for the file name at once.
  Prompts.FileAnswers = {saved};
  s->ExecuteActionText("img_save_as*img");
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(saved, bytes));
  // A JPEG file starts with the bytes FF D8, so this proves the format written and not just the
  // extension.
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xD8");
  s->ExecuteActionText("img_load*nothing*pics\\q.bmp");
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("nothing"), std::string::npos);
}

// Maximizing suspends the fitting and resumes it; closing leaves it suspended.
TEST_F(ImageTypes, MaximizingAndClosingSuspendTheImagesScaling) {
  // The second image has no scale key; it shows that resuming turns fitting on only where it was
  // on before.
  auto s = BuildWith(kImage + std::string("[off]\ntype=image\nload=pics\\q.bmp\n"));
  ImageView* image = s->Lookups().Get<ImageView>("img");
  ImageView* off = s->Lookups().Get<ImageView>("off");
  s->Glue().SuspendImageScaling();
  EXPECT_TRUE(image->Suspended());
  EXPECT_FALSE(image->Scale());
  s->Glue().ResumeImageScaling();
  EXPECT_TRUE(image->Scale());
  EXPECT_FALSE(image->Suspended());
  EXPECT_FALSE(off->Scale());
  s->ExecuteActionText("form_maxi");
  EXPECT_TRUE(image->Scale());
  EXPECT_FALSE(off->Scale());
  s->ExecuteActionText("form_close*1");
  EXPECT_FALSE(image->Scale());
  EXPECT_TRUE(image->Suspended());
}

// In a scroll box the picture is fitted to what the box shows and centred in it, in each
// state of the window: as built, maximized and restored.
TEST_F(ImageTypes, APictureInAScrollBoxIsFittedAndCentredInEveryWindowState) {
  auto s = BuildWith(
      "[box]\ntype=scroll_box\nalign=client\n"
      "[img]\ntype=image\nmaster=box\nscale=1\ncenter=1\nmin_scale=25\nmax_scale=200\nload=pics\\p.bmp\n");
  SkinnedWindow& window = *s->Window();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* box = s->Lookups().Get<ScrollArea>("box");
  ImageView* image = s->Lookups().Get<ImageView>("img");
  ASSERT_TRUE(box && image);
  auto expectFittedAndCentred = [&](const char* state) {
    SCOPED_TRACE(state);
    // Runs the event loop briefly, so that pending resize and layout events are handled before
    // anything is measured.
    QTest::qWait(20);
    const QSize area = box->viewport()->size();
    // 100 x 100 at most twice its size, and never beyond what the box shows.
    const int side = std::min({200, area.width(), area.height()});
    // For a 400 x 300 viewport the side is min(200, 400, 300) = 200, and the picture starts at
    // (100, 50).
    EXPECT_EQ(image->size(), QSize(side, side));
    EXPECT_EQ(image->Picture().size(), QSize(side, side));
    const QPoint at = image->mapTo(box->viewport(), QPoint(0, 0));
    EXPECT_EQ(at, QPoint((area.width() - side) / 2, (area.height() - side) / 2));
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());
  };
  expectFittedAndCentred("as built");
  s->ExecuteActionText("form_maxi");
  expectFittedAndCentred("maximized");
  // The same command toggles: a second form_maxi restores the window.
  s->ExecuteActionText("form_maxi");
  expectFittedAndCentred("restored");
}

TEST_F(ImageTypes, PictureLinksOfAPageOpenThePictureWindow) {
  // Declared before the screen, so that it is destroyed after it and the screen's pointer stays
  // valid.
  RecordingPictures pictures;
  Context.Pictures = &pictures;
  auto s = BuildWith("[h]\ntype=html\nload=html\\p.htm\n");
  PageView* html = s->Lookups().Get<PageView>("h");
  bool handled = false;
  html->LinkClick("..\\pics\\a.jpg", handled);
  // The link is handed on unresolved, together with the page's own file, against which the service
  // can resolve it.
  EXPECT_EQ(pictures.Shown, std::vector<std::string>{html->CurrentFile() + "|..\\pics\\a.jpg"});
}

}  // namespace
}  // namespace remont
