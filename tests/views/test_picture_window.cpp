#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "controls/Panel.h"
#include "controls/ThemeLink.h"
#include "controls/WindowFrame.h"
#include "platform/QtText.h"
#include "views/PageView.h"
#include "views/PictureWindow.h"
#include "views/ViewFixture.h"

namespace remont::test {
namespace {

class CountingPrint : public PrintService {
 public:
  void PreviewHtml(QWidget* owner, PageBrowser&) override { Owners.push_back(owner); }
  void PrintHtml(PageBrowser&) override {}
  void PrintHtmlFile(QWidget*, const std::string&) override {}
  std::vector<QWidget*> Owners;
};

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
    auto window = std::make_unique<PictureWindow>(Services);
    window->ShowImage(AppDir() + "html\\page.htm", "..\\pics\\" + picture);
    return window;
  }
  static std::string Title(const QWidget& w) { return ToAnsi(w.windowTitle()); }
  static std::string Hint(const QWidget* w) { return ToAnsi(w->toolTip()); }

  RecordingShell Shell;
  CountingPrint Printing;
  PictureWindowServices Services{Loader, Shell, Prompts, &Printing};
};

TEST_F(PictureWindowTest, TheCaptionIsTheFirstLineOfTheCaptionResource) {
  Pictures({{"a.png", {40, 30}}, {"b.png", {40, 30}}, {"c.png", {40, 30}}},
           {{"pics\\a.cap", A("Головка блока\r\nвид сверху\r\n")}, {"pics\\b.cap", ""}});
  EXPECT_EQ(Title(*Open("a.png")), A("Головка блока"));
  EXPECT_EQ(Title(*Open("b.png")), A("Увеличенное изображение"));
  EXPECT_EQ(Title(*Open("c.png")), A("Увеличенное изображение"));
  EXPECT_TRUE(Prompts.Log.empty());
}

// The frame around the page is found from a small picture; a picture that needs the
// whole work area is windowed, one a pixel wider goes full screen.
TEST_F(PictureWindowTest, APictureOnePixelTooLargeForTheWorkAreaOpensFullScreen) {
  const QRect work = WorkArea();
  Pictures({{"small.png", {300, 220}}});
  const auto small = Open("small.png");
  EXPECT_FALSE(small->FullScreen());
  const QSize extra = small->minimumSize() - QSize(300, 220);
  ASSERT_GT(extra.width(), 0);
  EXPECT_EQ(small->size(), small->minimumSize());
  EXPECT_TRUE(work.contains(small->geometry()));

  const QSize fits = work.size() - extra;
  Pictures({{"fits.png", fits}, {"wide.png", fits + QSize(1, 0)}, {"tall.png", fits + QSize(0, 1)}});
  const auto fitting = Open("fits.png");
  EXPECT_FALSE(fitting->FullScreen());
  EXPECT_EQ(fitting->size(), work.size());
  EXPECT_EQ(Hint(fitting->butFullScrin), A("Развернуть на весь экран"));
  EXPECT_EQ(ThemeObjectOf(fitting->butFullScrin), "ButtonMax");
  for (const char* name : {"wide.png", "tall.png"}) {
    SCOPED_TRACE(name);
    const auto large = Open(name);
    EXPECT_TRUE(large->FullScreen());
    EXPECT_TRUE(large->Skin()->StayOnTop());
    EXPECT_EQ(large->Skin()->WindowState(), FrameWindowState::Maximized);
    EXPECT_EQ(Hint(large->butFullScrin), A("Свернуть в окно"));
    EXPECT_EQ(Hint(large->sbFullScrin), A("Свернуть в окно"));
    EXPECT_EQ(ThemeObjectOf(large->butFullScrin), "ButtonRes");
  }
}

// A fitting picture shows whole: no scroll bar, though the small window needed them.
TEST_F(PictureWindowTest, APictureThatFitsShowsWithoutScrollBars) {
  Pictures({{"a.png", {480, 260}}});
  const auto window = Open("a.png");
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_TRUE(window->ShownPage()->HorzBar()->isHidden());
  EXPECT_TRUE(window->ShownPage()->VertBar()->isHidden());
  EXPECT_TRUE(window->ShownPage()->ShowHorzBar());
  EXPECT_TRUE(window->ShownPage()->ShowVertBar());
}

TEST_F(PictureWindowTest, TheFullScreenButtonTogglesBothWays) {
  Pictures({{"a.png", {300, 200}}});
  const auto window = Open("a.png");
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QRect windowed = window->geometry();
  QTest::mouseClick(window->butFullScrin, Qt::LeftButton);
  EXPECT_TRUE(window->FullScreen());
  EXPECT_EQ(window->geometry(), WorkArea());
  EXPECT_TRUE(window->panelCaption->isVisible());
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
  EXPECT_TRUE(window->ShownPage()->DragScroll());
  EXPECT_TRUE(window->ToolBar->isHidden());
  EXPECT_EQ(window->panelCaption->height(), 25);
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
  window->activateWindow();
  QTest::keyClick(window->windowHandle(), Qt::Key_P, Qt::ControlModifier);
  QTest::mouseClick(window->butPrint, Qt::LeftButton);
  EXPECT_EQ(Printing.Owners, (std::vector<QWidget*>{window.get(), window.get()}));
}

// The service's window is modal: Esc, pressed inside its loop, ends it.
TEST_F(PictureWindowTest, ThePictureServiceOpensAModalWindowThatEscCloses) {
  Pictures({{"a.png", {60, 40}}}, {{"pics\\a.cap", A("Схема")}});
  PictureWindows service(Services);
  std::string seen;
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
