/*
 * Drives the print preview window through its action names and mouse clicks, then reads back page
 * position, zoom, print scale, orientation and the state of its buttons and labels. MakePreview
 * yields a window over a document of the asked number of pages, and Run carries out one command,
 * so state is read after the command returns. CurrentPage counts from 0 while the labels count
 * from 1. The status window of the formatting runs its own event loop, so tests that must act on
 * it arm a timer before the formatting starts.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include "controls/Button.h"
#include "printing/PreviewFixture.h"
#include "printing/PrintTexts.h"

namespace remont::test {
namespace {

using PreviewWindow = PreviewFixture;

struct ButtonStates {
  bool First, Prev, Next, Last, GoTo;
};

// Reads the five page buttons through the interpreter's lookup by action, the same names that Run
// is given.
ButtonStates States(PrintPreviewWindow& f) {
  auto on = [&](const char* c) {
    ToolButton* b = f.Interpreter()->Lookups().FindToolButtonByAction(c, {});
    // A button that is not found reads as disabled, so the expectations of true below are what
    // prove the lookup works.
    return b && b->isEnabled();
  };
  // The order must follow the fields of ButtonStates, since the struct is filled by position.
  return {on("first_page"), on("prev_page"), on("next_page"), on("last_page"), on("goto_page")};
}

TEST_F(PreviewWindow, PageButtonsFollowThePageShown) {
  auto one = MakePreview(1);
  ASSERT_EQ(one->PageCount(), 1);
  ButtonStates s = States(*one);
  EXPECT_FALSE(s.First || s.Prev || s.Next || s.Last || s.GoTo);

  auto five = MakePreview(5);
  ASSERT_EQ(five->PageCount(), 5);
  EXPECT_EQ(LabelText(*five, "label_number"), "Страница 1 из 5");
  s = States(*five);
  EXPECT_TRUE(!s.First && !s.Prev && s.Next && s.Last && s.GoTo);
  Run(*five, "last_page");
  EXPECT_EQ(LabelText(*five, "label_number"), "Страница 5 из 5");
  s = States(*five);
  EXPECT_TRUE(s.First && s.Prev && !s.Next && !s.Last && s.GoTo);
  // From the last page, index 4, one step back gives index 3, the fourth page.
  Run(*five, "prev_page");
  EXPECT_EQ(five->CurrentPage, 3);
  EXPECT_TRUE(Prompts.Log.empty());
}

TEST_F(PreviewWindow, TwoPagesSideBySideAndBackToOneWithFitPage) {
  auto form = MakePreview(5);
  Run(*form, "two_page");
  EXPECT_TRUE(form->PagePanel(1)->isVisibleTo(form.get()));
  EXPECT_EQ(form->PagePanel(1)->x(), form->PagePanel(0)->x() + form->PagePanel(0)->width() + 20);
  // Going to two pages leaves the zoom list on its manual entry, not on one of the fitted or
  // percentage entries.
  EXPECT_EQ(form->Interpreter()->Lookups().FindComboByAction("zoom")->currentText(), QString::fromUtf8("Вручную"));
  // Fitting the page also leaves two-page mode, so the buttons of both settings are checked below.
  Run(*form, "fit_page");
  EXPECT_FALSE(form->PagePanel(1)->isVisibleTo(form.get()));
  EXPECT_TRUE(ButtonOf(*form, "one_page")->isChecked());
  EXPECT_TRUE(ButtonOf(*form, "fit_page")->isChecked());
}

TEST_F(PreviewWindow, TheLastPageLeavesTheSecondBoxEmptyInTwoPageMode) {
  auto form = MakePreview(3);
  form->show();
  Run(*form, "two_page");
  // Three pages in two-page mode: the last, index 2, stands in the first box and no page is left
  // for the second.
  Run(*form, "last_page");
  QImage second(form->PageBox(1)->size(), QImage::Format_RGB32);
  second.fill(Qt::white);
  form->PageBox(1)->render(&second);
  EXPECT_EQ(second.pixelColor(second.width() / 2, second.height() / 2), QColor(Qt::white));
  // Compares against a copy of the same size and format filled with the window colour, so one
  // stray pixel anywhere in the box fails the test. With the check above, that colour must also be
  // white.
  EXPECT_EQ(second, [&] {
    QImage w = second;
    w.fill(form->PagePanel(1)->palette().color(QPalette::Window));
    return w;
  }());
}

TEST_F(PreviewWindow, ZoomClicksStopAtTheirLimits) {
  auto form = MakePreview(1);
  form->show();
  for (int i = 0; i < 40; ++i) QTest::mouseClick(form->PageBox(0), Qt::LeftButton, {}, QPoint(5, 5));
  // A click below the limit is still obeyed, so the zoom may pass 20 by less than one step of
  // 1.25. The lower limit works alike: the last step may end under 0.1, but not as far as 0.08.
  EXPECT_GE(form->Zoom, 20.0);
  EXPECT_LT(form->Zoom, 20.0 * 1.25);
  for (int i = 0; i < 80; ++i) QTest::mouseClick(form->PageBox(0), Qt::RightButton, {}, QPoint(1, 1));
  EXPECT_LE(form->Zoom, 0.1);
  EXPECT_GT(form->Zoom, 0.1 / 1.25);
}

TEST_F(PreviewWindow, PrintScaleClicksStopAtTheirLimits) {
  auto form = MakePreview(1);
  form->show();
  // From here on clicks on the page change the print scale and not the zoom on screen.
  Run(*form, "print_zoom");
  auto click = [&](Qt::MouseButton b) {
    QTest::mouseClick(form->PageBox(0), b, {}, QPoint(5, 5));
    return LabelText(*form, "label_zoom_print");
  };
  // 1.25 and 1.5625 are shown as 125% and 156%; the third click, which would give 1.95, changes
  // nothing.
  EXPECT_EQ(click(Qt::LeftButton), "Масштаб печати: 125%");
  EXPECT_EQ(click(Qt::LeftButton), "Масштаб печати: 156%");
  EXPECT_EQ(click(Qt::LeftButton), "Масштаб печати: 156%");
  // Starts the way down from a whole 100%: 80, 64, 51.2 and 40.96 follow, shown rounded, and the
  // fifth click is refused.
  View.PrintScale = 1.0;
  EXPECT_EQ(click(Qt::RightButton), "Масштаб печати: 80%");
  EXPECT_EQ(click(Qt::RightButton), "Масштаб печати: 64%");
  EXPECT_EQ(click(Qt::RightButton), "Масштаб печати: 51%");
  EXPECT_EQ(click(Qt::RightButton), "Масштаб печати: 41%");
  EXPECT_EQ(click(Qt::RightButton), "Масштаб печати: 41%");
}

TEST_F(PreviewWindow, LandscapeFromPageSevenShowsTheLastOfFivePages) {
  auto form = MakePreview(5);
  // Index 6 lies past the five pages, so formatting anew has to bring it back to the last one,
  // index 4.
  form->CurrentPage = 6;
  Run(*form, "orient_page");
  EXPECT_EQ(form->Printer()->Orientation(), QPageLayout::Landscape);
  EXPECT_GT(form->Printer()->PaperWidth, form->Printer()->PaperHeight);
  EXPECT_TRUE(ButtonOf(*form, "orient_page")->isChecked());
  EXPECT_EQ(form->PageCount(), 5);
  EXPECT_EQ(form->CurrentPage, 4);
  EXPECT_EQ(LabelText(*form, "label_number"), "Страница 5 из 5");
}

// The page number drawn at the top right corner, or nothing there.
bool InkTopRight(const QPicture& page, int width) {
  QImage image(width, 600, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so without the fill stray dark ones could count as ink.
  image.fill(Qt::white);
  QPainter p(&image);
  p.drawPicture(0, 0, page);
  p.end();
  // Searches the 400 x 400 pixels of the corner; text further left or lower is ignored.
  for (int y = 0; y < 400; ++y)
    for (int x = width - 400; x < width; ++x)
      if (qGray(image.pixel(x, y)) < 128) return true;
  return false;
}

TEST_F(PreviewWindow, PageNumbersArePrintedWhenOn) {
  auto form = MakePreview(2);
  // A4's width at 600 pixels per inch: 210 / 25.4 * 600 is about 4961. The corner searched is
  // found from it.
  const int width = 4961;
  EXPECT_FALSE(InkTopRight(form->Printer()->Page(1), width));
  Run(*form, "num_page");
  EXPECT_TRUE(form->PageNumbersOn);
  EXPECT_TRUE(InkTopRight(form->Printer()->Page(1), width));
  Run(*form, "num_page");
  EXPECT_FALSE(InkTopRight(form->Printer()->Page(1), width));
  // View belongs to the fixture and outlives the form, so no header callback may stay behind in
  // it.
  EXPECT_FALSE(View.OnPrintHeader);
}

TEST_F(PreviewWindow, GoToPageAsksWithinThePagesAndUnknownCommandsAreShown) {
  auto form = MakePreview(5);
  // Answers are used up in order: page 4 as the user counts, which is index 3, then a cancel that
  // must leave the page alone.
  Prompts.PageAnswers = {4, std::nullopt};
  Run(*form, "goto_page");
  EXPECT_EQ(form->CurrentPage, 3);
  Run(*form, "goto_page");  // cancelled
  EXPECT_EQ(form->CurrentPage, 3);
  Run(*form, "mystery*1");
  ASSERT_EQ(Prompts.Log.size(), 3u);
  EXPECT_EQ(Prompts.Log[0].Text, "1/5");
  // The second question starts from page 4, where the first answer led.
  EXPECT_EQ(Prompts.Log[1].Text, "4/5");
  EXPECT_EQ(Prompts.Log[2].Text, "mystery*1");
}

TEST_F(PreviewWindow, CancelDuringTheFirstFormattingLeavesNoWindow) {
  // Armed before MakePreview, because the formatting runs inside that call and the click has to
  // come from its event loop.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* status = qobject_cast<PrintStatusDialog*>(w); status && status->isVisible())
        status->CancelButton->click();
  });
  bool cancelled = false;
  auto form = MakePreview(5, &cancelled);
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(form->isVisible());
  // A cancelled preview still hands back a form, but one that is hidden and holds no pages.
  EXPECT_EQ(form->PageCount(), 0);
}

TEST_F(PreviewWindow, TheStatusLineNamesThePageDone) {
  PrintStatusDialog status(nullptr, Prompts);
  bool stop = false;
  // Page 0 stands for the formatting as a whole, so the line names no number.
  status.StatusPage(0, stop);
  EXPECT_EQ(AnsiToUtf8(status.StatusLine->Caption()), "Форматирование");
  status.StatusPage(3, stop);
  EXPECT_EQ(AnsiToUtf8(status.StatusLine->Caption()), "Номер страницы 3");
  EXPECT_FALSE(stop);
  status.CancelButtonClick();
  // After the cancel the next report sets stop and leaves the caption on page 3, since page 4 is
  // not going to be finished.
  status.StatusPage(4, stop);
  EXPECT_TRUE(stop);
  EXPECT_EQ(AnsiToUtf8(status.StatusLine->Caption()), "Номер страницы 3");
}

TEST_F(PreviewWindow, NoPrinterAtFormattingIsAnErrorAndCountsAsCancel) {
  // The constructor below does not return while the status window is open, so a timer has to close
  // it.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<PrintStatusDialog*>(w) && w->isVisible()) w->close();
  });
  View.LoadHtmlText(PagedHtml(1));
  bool cancelled = false;
  // The status window stays after the error until the user closes it (the timer above).
  Prompts.WhileShown = [] {
    QTimer::singleShot(0, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<PrintStatusDialog*>(w) && w->isVisible()) w->close();
    });
  };
  // The factory returns a null printer, which is how the missing printer is staged.
  PrintPreviewWindow form(
      nullptr, View, Context, [] { return std::unique_ptr<QPrinter>(); }, cancelled);
  EXPECT_TRUE(cancelled);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find(print::PrinterNotAvailable()), std::string::npos);
}

// The default constructor gets no view, context or printer, so each call here must return without
// using one.
TEST(PreviewIdle, TheStartUpWindowHasNothingAndDoesNothing) {
  PrintPreviewWindow idle;
  EXPECT_EQ(idle.PageCount(), 0);
  EXPECT_EQ(idle.Interpreter(), nullptr);
  idle.LayoutPages();
  idle.ToggleOrientation();
  idle.TogglePageNumbers();
  idle.PrintPages();
  EXPECT_FALSE(idle.isVisible());
}

}  // namespace
}  // namespace remont::test
