/*
 * Checks page zoom at two levels: the plain step and limit functions, then a PageView inside a
 * shown window. The fixture archives one page with two pictures and loads it with a default font
 * size of 10, so its tests start from the same page at zoom 100. They change the zoom through
 * SetZoom, keys or Ctrl+wheel and read the outcome from the document's text and picture formats
 * rather than from painted pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>

#include "controls/ControlPlacement.h"
#include "controls/SkinnedWindow.h"
#include "platform/QtText.h"
#include "views/PageView.h"
#include "views/PageZoom.h"
#include "views/ViewFixture.h"

namespace remont::test {
namespace {

// A value between steps moves to the nearest step in the direction asked: 105 goes up to 110 or
// down to 100. A value outside the range lands on an end even against the direction, so 10 with -1
// gives 50.
TEST(PageZoom, StepsGoUpAndDownAndStopAtTheEnds) {
  struct Case {
    int From;
    int Direction;
    int To;
  } cases[] = {{100, +1, 110}, {100, -1, 90}, {110, +1, 125}, {105, +1, 110}, {105, -1, 100},
               {300, +1, 300}, {50, -1, 50},  {400, -1, 300}, {10, +1, 50},   {10, -1, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.From) + " " + std::to_string(c.Direction));
    EXPECT_EQ(NextZoomStep(c.From, c.Direction), c.To);
  }
  EXPECT_EQ(ClampZoom(10), 50);
  EXPECT_EQ(ClampZoom(999), 300);
  // Clamping applies the limits only and does not round to a step.
  EXPECT_EQ(ClampZoom(133), 133);
}

// Text in points, in pixels, as a heading's size step and in the default font; a picture
// the page gives a size and one it does not.
std::string ZoomPage() {
  std::string filler;
  // Makes the page taller than the view, which gives the scroll bar a range for the reading place
  // test.
  for (int i = 0; i < 120; ++i) filler += "<p>line " + std::to_string(i) + "</p>";
  return "<html><head><title>Z</title></head><body><p style=\"font-size:12pt\">points</p>"
         "<p style=\"font-size:20px\">pixels</p><h1>heading</h1><p>plain</p>"
         "<img src=\"given.png\" width=\"100\" height=\"50\"><img src=\"own.png\">" +
         filler + "</body></html>";
}

class PageZoomTest : public ResourceFixture {
 protected:
  PageZoomTest() {
    Archive({{"z.htm", ZoomPage()},
             {"given.png", PictureBytes("PNG", Qt::red, 400, 200)},
             {"own.png", PictureBytes("PNG", Qt::blue, 30, 20)}});
    View = new PageView(Loader, Shell, &Window);
    Field = new QLineEdit(&Window);
    Window.resize(500, 400);
    View->setGeometry(0, 30, 500, 370);
    View->SetDefFontSize(10);
    View->LoadPage("z.htm");
    Window.show();
    // ASSERT macros cannot be used in a constructor, so a failure here is recorded and the test
    // body still runs.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
  }
  QTextCharFormat FormatOf(const QString& text) const {
    for (QTextBlock block = View->document()->begin(); block.isValid(); block = block.next())
      if (block.text().startsWith(text)) return block.begin().fragment().charFormat();
    ADD_FAILURE() << "no block " << text.toStdString();
    return {};
  }
  double Size(const QString& text) const {
    const QFont font = FormatOf(text).font();
    // pointSizeF() is -1 for a font set in pixels, so the result keeps the unit of the markup: 12
    // for the points paragraph, 20 for the pixels one.
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
  }
  // Width and height of the pictures, in the order the page has them.
  std::vector<QSizeF> PictureSizes() const {
    std::vector<QSizeF> sizes;
    for (QTextBlock block = View->document()->begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it)
        if (const QTextCharFormat f = it.fragment().charFormat(); f.isImageFormat())
          sizes.emplace_back(f.toImageFormat().width(), f.toImageFormat().height());
    return sizes;
  }
  void CtrlWheel(int delta) {
    const QPointF at(50, 50);
    // Only the angle delta is filled in; 120 is one wheel notch. The viewport is the target
    // because a scroll area takes its wheel input there.
    QWheelEvent wheel(at, View->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(View->viewport(), &wheel);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
    // Sent to the window handle, not to a widget, so that shortcuts and the focus widget take part
    // as with a real key press.
    QTest::keyClick(Window.windowHandle(), key, mods);
  }

  // Declared before Window and so destroyed after it: Window deletes its child View, which was
  // given this shell.
  RecordingShell Shell;
  SkinnedWindow Window;
  PageView* View = nullptr;
  QLineEdit* Field = nullptr;
};

TEST_F(PageZoomTest, TextAndPicturesScaleTogetherAndComeBackAtNormalSize) {
  const std::vector<double> normal = {Size("points"), Size("pixels"), Size("heading"), Size("plain")};
  EXPECT_EQ(PictureSizes(), (std::vector<QSizeF>{{100, 50}, {0, 0}}));
  View->SetZoom(150);
  EXPECT_DOUBLE_EQ(Size("points"), 18);
  EXPECT_DOUBLE_EQ(Size("pixels"), 30);
  EXPECT_NEAR(Size("heading"), normal[2] * 1.5, 0.01);
  EXPECT_DOUBLE_EQ(Size("plain"), 15);
  // A picture without a size in the page reads as 0 by 0 at normal zoom. Zoomed, it needs explicit
  // numbers from its own pixels: 30 by 20 times 1.5 is 45 by 30.
  EXPECT_EQ(PictureSizes(), (std::vector<QSizeF>{{150, 75}, {45, 30}}));
  // Decoded for the size now shown, not the page's own.
  const QImage given = View->document()->resource(QTextDocument::ImageResource, QUrl("given.png")).value<QImage>();
  EXPECT_GE(given.width(), 150);
  View->SetZoom(100);
  EXPECT_EQ((std::vector<double>{Size("points"), Size("pixels"), Size("heading"), Size("plain")}), normal);
  EXPECT_EQ(PictureSizes(), (std::vector<QSizeF>{{100, 50}, {0, 0}}));
  EXPECT_TRUE(Prompts.Log.empty());
}

TEST_F(PageZoomTest, APageLoadedLaterTakesTheZoomAndTheHistoryStays) {
  View->SetZoom(200);
  View->LoadPage("z.htm#none");
  View->LoadHtmlText("<p style=\"font-size:10pt\">text</p>");
  EXPECT_DOUBLE_EQ(Size("text"), 20);
  EXPECT_EQ(View->HistoryCount(), 1);
  EXPECT_EQ(View->Zoom(), 200);
}

// The keys work wherever the focus is in the window; one the window's own keys take is
// theirs. The zoom stops at the last step.
TEST_F(PageZoomTest, CtrlKeysAndCtrlWheelStepTheZoomAnywhereInTheWindow) {
  std::vector<std::string> actions;
  Window.SetOnAction([&](const ParsedAction& a) { actions.push_back(a.Action); });
  Window.AddHotKey("Ctrl+0*own_key");
  QSignalSpy changed(View, &PageBrowser::ZoomChanged);
  Field->setFocus();
  Key(Qt::Key_Plus);
  Key(Qt::Key_Equal);
  EXPECT_EQ(View->Zoom(), 125);
  Key(Qt::Key_Minus);
  EXPECT_EQ(View->Zoom(), 110);
  Key(Qt::Key_0);
  EXPECT_EQ(View->Zoom(), 110);
  // The window's hot key ran its action, so the view did not also reset the zoom to 100.
  EXPECT_EQ(actions, std::vector<std::string>{"own_key"});
  Key(Qt::Key_Plus, Qt::NoModifier);  // typed into the field
  EXPECT_EQ(View->Zoom(), 110);
  EXPECT_EQ(Field->text(), "+");
  for (int i = 0; i < 12; ++i) CtrlWheel(120);
  EXPECT_EQ(View->Zoom(), 300);
  CtrlWheel(-120);
  EXPECT_EQ(View->Zoom(), 250);
  EXPECT_EQ(changed.count(), 10);  // three keys, 110 to 300 in six steps and none past it, one down
  View->hide();
  Key(Qt::Key_Minus);
  EXPECT_EQ(View->Zoom(), 250);
}

TEST_F(PageZoomTest, CtrlZeroGoesBackToNormalWhenTheWindowLeavesIt) {
  View->SetZoom(175);
  Key(Qt::Key_0);
  EXPECT_EQ(View->Zoom(), 100);
}

TEST_F(PageZoomTest, ThePlaceReadKeepsItsShareOfThePage) {
  QScrollBar* bar = View->verticalScrollBar();
  View->GoToPosition(bar->maximum() / 2);
  const double share = double(View->VertPosition()) / View->document()->size().height();
  View->SetZoom(200);
  EXPECT_NEAR(double(View->VertPosition()) / View->document()->size().height(), share, 0.02);
  // With both positions at 0 the shares would agree without proving anything.
  EXPECT_GT(View->VertPosition(), 0);
}

}  // namespace
}  // namespace remont::test
