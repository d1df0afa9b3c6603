/*
 * Checks the picture window: its caption, opening size, zooming, panning, full screen, printing
 * and modal use. Pictures are generated into the archive first, then a window opens one by a path
 * relative to a page, as a link in that page would. The tests that need real geometry or input
 * show the window and wait for it to be exposed before they go on. Scale, origin and fitted state
 * are read from the window's canvas, while a recording print service stands in for printing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <set>

#include "controls/Panel.h"
#include "controls/ThemeLink.h"
#include "controls/WindowFrame.h"
#include "platform/QtText.h"
#include "views/PageView.h"
#include "views/PictureCanvas.h"
#include "views/PictureWindow.h"
#include "views/ViewFixture.h"

namespace remont::test {
namespace {

// Notes the owner of each preview. The other two calls leave no trace, so a test sees a print only
// if it comes through PreviewHtml.
class CountingPrint : public PrintService {
 public:
  void PreviewHtml(QWidget* owner, PageBrowser&) override { Owners.push_back(owner); }
  void PrintHtml(PageBrowser&) override {}
  void PrintHtmlFile(QWidget*, const std::string&) override {}
  std::vector<QWidget*> Owners;
};

// The available geometry leaves out space reserved by the desktop, such as a taskbar, so it can be
// smaller than the screen.
QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

class PictureWindowTest : public ResourceFixture {
 protected:
  // Pictures under pics\, opened from a page in html\.
  void Pictures(const std::vector<std::pair<std::string, QSize>>& sizes, const std::vector<ArchiveItem>& more = {}) {
    std::vector<ArchiveItem> items = more;
    for (const auto& [name, size] : sizes)
      items.push_back({"pics\\" + name, PictureBytes("PNG", Qt::darkCyan, size.width(), size.height())});
    Archive(items);
  }
  std::unique_ptr<PictureWindow> Open(const std::string& picture) {
    // The window is returned loaded but not shown. The picture's path is relative to the page's
    // folder: from html, ..\pics\a.png leads to pics\a.png, the name Pictures gave it in the
    // archive.
    auto window = std::make_unique<PictureWindow>(Services);
    window->ShowImage(AppDir() + "html\\page.htm", "..\\pics\\" + picture);
    return window;
  }
  static std::string Title(const QWidget& w) { return ToAnsi(w.windowTitle()); }
  static std::string Hint(const QWidget* w) { return ToAnsi(w->toolTip()); }

  RecordingShell Shell;
  CountingPrint Printing;
  // Must stay below Shell and Printing, since it is initialised from them and members are set up
  // in the order of declaration.
  PictureWindowServices Services{Loader, Shell, Prompts, &Printing};
};

TEST_F(PictureWindowTest, TheCaptionIsTheFirstLineOfTheCaptionResource) {
  // Covers three cases: a caption of two lines, an empty caption and none at all. The last two
  // fall back to the same default title, and none of them raises a prompt.
  Pictures({{"a.png", {40, 30}}, {"b.png", {40, 30}}, {"c.png", {40, 30}}},
           {{"pics\\a.cap", A("Головка блока\r\nвид сверху\r\n")}, {"pics\\b.cap", ""}});
  EXPECT_EQ(Title(*Open("a.png")), A("Головка блока"));
  EXPECT_EQ(Title(*Open("b.png")), A("Увеличенное изображение"));
  EXPECT_EQ(Title(*Open("c.png")), A("Увеличенное изображение"));
  EXPECT_TRUE(Prompts.Log.empty());
}

// Whatever the picture's size, the window takes the work area and the picture fits in
// it, centred, never above its own size.
TEST_F(PictureWindowTest, TheWindowOpensAsLargeAsTheWorkAreaWithThePictureFitted) {
  const QRect work = WorkArea();
  // The large picture is three work areas wide and one high, so its width decides the fit and
  // space is left above and below it.
  Pictures({{"small.png", {300, 220}}, {"large.png", {3 * work.width(), work.height()}}});
  for (const char* name : {"small.png", "large.png"}) {
    SCOPED_TRACE(name);
    const auto window = Open(name);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_FALSE(window->FullScreen());
    EXPECT_EQ(window->geometry(), work);
    const PictureCanvas& canvas = *window->Canvas();
    EXPECT_TRUE(canvas.Fitted());
    EXPECT_DOUBLE_EQ(canvas.Scale(), canvas.FitScale());
    const QSizeF shown = QSizeF(canvas.PictureSize()) * canvas.Scale();
    EXPECT_LE(shown.width(), canvas.width() + 0.01);
    EXPECT_LE(shown.height(), canvas.height() + 0.01);
    EXPECT_NEAR(canvas.Origin().x(), (canvas.width() - shown.width()) / 2, 0.01);
    EXPECT_NEAR(canvas.Origin().y(), (canvas.height() - shown.height()) / 2, 0.01);
    EXPECT_TRUE(Prompts.Log.empty());
  }
  // A fit scale of 1 shows that a picture smaller than the view is not enlarged.
  EXPECT_DOUBLE_EQ(Open("small.png")->Canvas()->FitScale(), 1.0);
}

class PictureZoomTest : public PictureWindowTest {
 protected:
  // Done here and not in a constructor so that ASSERT can stop a test whose window never appeared.
  void SetUp() override {
    Pictures({{"a.png", {2400, 1800}}});
    Window = Open("a.png");
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Canvas = Window->Canvas();
  }
  void Wheel(QPointF at, int delta) {
    QWheelEvent wheel(at, Canvas->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Canvas, &wheel);
  }
  // The left button is named as the cause even for moves, so held is what separates a dragging
  // move from one after the release.
  void Mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, Canvas->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(Canvas, &event);
  }
  // Compares positions in picture coordinates: the spot under the pointer must stay within half a
  // picture pixel through a zoom.
  void ExpectSamePoint(QPointF at, QPointF before) {
    const QPointF after = Canvas->PictureAt(at);
    EXPECT_NEAR(after.x(), before.x(), 0.5);
    EXPECT_NEAR(after.y(), before.y(), 0.5);
  }

  // Belongs to the derived fixture, so it is destroyed before the base's Services, Shell and
  // Printing, which the window was opened with.
  std::unique_ptr<PictureWindow> Window;
  PictureCanvas* Canvas = nullptr;
};

// Measured where the picture is larger than the view both ways: along a side the view is
// longer on, the picture is centred instead.
TEST_F(PictureZoomTest, TheWheelZoomsAboutThePointerBetweenFittedAndTheLargestScale) {
  const double fit = Canvas->Scale();
  ASSERT_LT(fit, 1.0);
  // Away from the centre, so that zooming about the middle of the view would move the point and
  // fail the test.
  const QPointF at(Canvas->width() * 0.3, Canvas->height() * 0.6);
  Wheel(at, 120);
  EXPECT_DOUBLE_EQ(Canvas->Scale(), fit * PictureCanvas::kZoomStep);
  EXPECT_FALSE(Canvas->Fitted());
  Wheel(at, 120);
  Wheel(at, 120);
  // Taken only after three notches, when the picture is meant to overflow the view both ways;
  // before that, centring could move the point.
  const QPointF point = Canvas->PictureAt(at);
  Wheel(at, 120);
  ExpectSamePoint(at, point);
  Wheel(at, -120);
  ExpectSamePoint(at, point);
  // More notches than the range needs, in both directions, to show that the scale stops exactly at
  // each limit and does not overshoot.
  for (int i = 0; i < 40; ++i) Wheel(at, 120);
  EXPECT_DOUBLE_EQ(Canvas->Scale(), PictureCanvas::kMaxScale);
  for (int i = 0; i < 60; ++i) Wheel(at, -120);
  EXPECT_DOUBLE_EQ(Canvas->Scale(), fit);
}

TEST_F(PictureZoomTest, PlusMinusAndADoubleClickZoomAboutThePointerAndZeroFits) {
  const double fit = Canvas->Scale();
  Canvas->ZoomAbout(2, QPointF(Canvas->width() / 2.0, Canvas->height() / 2.0));
  const double start = Canvas->Scale();
  const QPointF at(Canvas->width() * 0.7, Canvas->height() * 0.25);
  // A key event carries no position, so the pointer itself has to stand at the chosen point. The
  // platform may move it late, hence the wait before any key is sent.
  QCursor::setPos(Canvas->mapToGlobal(at.toPoint()));
  QTRY_COMPARE(Canvas->mapFromGlobal(QCursor::pos()), at.toPoint());
  const QPointF point = Canvas->PictureAt(at);
  QTest::keyClick(Canvas, Qt::Key_Plus);
  QTest::keyClick(Canvas, Qt::Key_Plus);
  EXPECT_NEAR(Canvas->Scale(), start * PictureCanvas::kZoomStep * PictureCanvas::kZoomStep, 1e-9);
  ExpectSamePoint(at, point);
  QTest::keyClick(Canvas, Qt::Key_Minus);
  EXPECT_NEAR(Canvas->Scale(), start * PictureCanvas::kZoomStep, 1e-9);
  ExpectSamePoint(at, point);
  QTest::mouseDClick(Canvas, Qt::LeftButton, Qt::NoModifier, at.toPoint());
  // A double click counts as two steps: two presses of plus and one of minus leave one step, and
  // the double click makes it three.
  EXPECT_NEAR(Canvas->Scale(), start * std::pow(PictureCanvas::kZoomStep, 3), 1e-9);
  ExpectSamePoint(at, point);
  QTest::keyClick(Canvas, Qt::Key_0);
  EXPECT_TRUE(Canvas->Fitted());
  EXPECT_DOUBLE_EQ(Canvas->Scale(), fit);
}

// An animation plays in the window as it does in the page; bytes that are no picture
// leave the canvas empty.
TEST(PictureCanvasTest, AnAnimationPlaysAndNoPictureShowsNothing) {
  PictureCanvas canvas;
  canvas.resize(100, 100);
  ASSERT_TRUE(canvas.ShowBytes(AnimatedGif({0, 1})));
  std::set<QRgb> colours;
  // Each try grabs the canvas and adds its middle pixel to the set; two different colours mean the
  // frame has changed. The waits between tries run the event loop, which the animation needs to
  // advance.
  QTRY_VERIFY_WITH_TIMEOUT((colours.insert(canvas.grab().toImage().pixel(50, 50)), colours.size() >= 2), 2000);
  EXPECT_FALSE(canvas.ShowBytes("no picture"));
  // The failed call also drops the animation shown before it, so no old picture stays behind.
  EXPECT_TRUE(canvas.PictureSize().isEmpty());
}

// The picture follows the pointer, and stops where an edge would come inside the view.
TEST_F(PictureZoomTest, DraggingPansAsFarAsThePicturesEdges) {
  Canvas->ZoomAbout(4, QPointF(Canvas->width() / 2.0, Canvas->height() / 2.0));
  const QPointF start = Canvas->Origin();
  const QPointF from(200, 200);
  Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
  Mouse(QEvent::MouseMove, from + QPointF(-50, -30), Qt::LeftButton);
  EXPECT_EQ(Canvas->Origin(), start + QPointF(-50, -30));
  Mouse(QEvent::MouseMove, from + QPointF(100000, 100000), Qt::LeftButton);
  // An origin of 0, 0 puts the picture's top left corner on the view's, which is as far as a drag
  // down and right can go.
  EXPECT_EQ(Canvas->Origin(), QPointF(0, 0));
  Mouse(QEvent::MouseButtonRelease, from, Qt::NoButton);
  Mouse(QEvent::MouseMove, from + QPointF(-70, 0), Qt::NoButton);
  // The button is up, so the move has no effect; a drag still going on would have shifted the
  // picture left.
  EXPECT_EQ(Canvas->Origin(), QPointF(0, 0));
}

TEST_F(PictureWindowTest, TheFullScreenButtonTogglesBothWays) {
  Pictures({{"a.png", {300, 200}}});
  const auto window = Open("a.png");
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QRect windowed = window->geometry();
  QTest::mouseClick(window->butFullScrin, Qt::LeftButton);
  EXPECT_TRUE(window->FullScreen());
  // The window already opens over the work area, so its geometry alone cannot tell the two states
  // apart; FullScreen() does.
  EXPECT_EQ(window->geometry(), WorkArea());
  EXPECT_TRUE(window->panelCaption->isVisible());
  // Full screen, the picture is in the middle, not in a corner.
  const PictureCanvas& canvas = *window->Canvas();
  // The picture is smaller than the view and stays at scale 1, so its 300 by 200 pixels are
  // subtracted as they are.
  EXPECT_EQ(canvas.Origin(), QPointF((canvas.width() - 300) / 2.0, (canvas.height() - 200) / 2.0));
  QTest::mouseClick(window->butFullScrin, Qt::LeftButton);
  EXPECT_FALSE(window->FullScreen());
  EXPECT_FALSE(window->Skin()->StayOnTop());
  EXPECT_EQ(window->geometry(), windowed);
  EXPECT_EQ(ThemeObjectOf(window->butFullScrin), "ButtonMax");
}

TEST_F(PictureWindowTest, ThePartsOfTheWindow) {
  Pictures({{"a.png", {30, 30}}});
  const auto window = Open("a.png");
  EXPECT_TRUE(window->EscCloses());
  // The window is not shown in this test, where isVisible() would be false for every child.
  // isHidden() singles out the parts that were hidden explicitly.
  EXPECT_TRUE(window->ShownPage()->isHidden());
  EXPECT_EQ(window->focusWidget(), nullptr);
  EXPECT_TRUE(window->ToolBar->isHidden());
  EXPECT_EQ(window->panelCaption->height(), 25);
  // An exact match, so any further border icon would fail the test as well.
  EXPECT_EQ(window->Skin()->BorderIcons(), IconBit(CloseIcon) | IconBit(MaximizeIcon));
  const std::vector<std::tuple<QWidget*, const char*, const char*>> buttons = {
      {window->butPrint, "Печать", "ButtonPrint"},
      {window->butFullScrin, "Развернуть на весь экран", "ButtonMax"},
      {window->butClose, "Закрыть", "ButtonClose"},
  };
  for (const auto& [button, hint, object] : buttons) {
    SCOPED_TRACE(object);
    EXPECT_EQ(Hint(button), A(hint));
    EXPECT_EQ(ThemeObjectOf(button), object);
    EXPECT_EQ(button->size(), QSize(23, 23));
  }
  EXPECT_EQ(window->mnuPRINT->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

TEST_F(PictureWindowTest, PrintsWithTheButtonAndWithCtrlP) {
  Pictures({{"a.png", {30, 30}}});
  const auto window = Open("a.png");
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // Shortcuts are matched against the active window, so Ctrl+P depends on this.
  window->activateWindow();
  QTest::keyClick(window->windowHandle(), Qt::Key_P, Qt::ControlModifier);
  QTest::mouseClick(window->butPrint, Qt::LeftButton);
  // One entry from the key and one from the button, both with the picture window itself as the
  // owner.
  EXPECT_EQ(Printing.Owners, (std::vector<QWidget*>{window.get(), window.get()}));
}

// The service's window is modal: Esc, pressed inside its loop, ends it.
TEST_F(PictureWindowTest, ThePictureServiceOpensAModalWindowThatEscCloses) {
  Pictures({{"a.png", {60, 40}}}, {{"pics\\a.cap", A("Схема")}});
  PictureWindows service(Services);
  std::string seen;
  // Queued beforehand because ShowPicture does not return until the window closes; the timer fires
  // inside its modal loop. The title is copied there too, while the window still exists.
  QTimer::singleShot(0, [&] {
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    QWidget* window = QApplication::activeModalWidget();
    seen = Title(*window);
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
  });
  service.ShowPicture(AppDir() + "html\\page.htm", "..\\pics\\a.png");
  EXPECT_EQ(seen, A("Схема"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace remont::test
