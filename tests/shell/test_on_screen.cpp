// The sample manual's screens and windows on the real X screen, driven by clicks and keys
// as a user would: what the screen shows must be what every visible control draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinterInfo>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "OnScreen.h"
#include "controls/SkTree.h"
#include "controls/TSkinCaption.h"
#include "controls/TSkinForm.h"
#include "interpreter/ScreenFixture.h"
#include "printing/HtmlPrintService.h"
#include "printing/TfrmPreviewForm.h"
#include "shell/TfrmMain.h"

namespace remont::test {
namespace {

std::string SampleArchive() { return LogicalPath(REMONT_SAMPLE_ARCHIVE).value(); }

class OnScreen : public ScreenFixture {
 protected:
  void Open(const std::string& archive) {
    // The pointer rests off the windows: no hover look or tool tip comes and goes.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    ASSERT_TRUE(Pack.OpenArchive(archive));
    Main = std::make_unique<TfrmMain>(Context, Pack);
    Main->BuildScreens();
    Main->show();
    Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
    Check("the main menu built");
  }

  static void Check(const std::string& when) {
    const std::string mismatches = OnScreenMismatches();
    EXPECT_TRUE(mismatches.empty()) << when << ":\n" << mismatches;
  }

  static void ClickAt(QWidget& window, const QWidget& control, QPoint at) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, control.mapTo(&window, at));
  }
  static void Click(QWidget& window, const char* name) {
    QWidget* control = window.findChild<QWidget*>(name);
    ASSERT_TRUE(control && control->isVisible()) << name;
    ClickAt(window, *control, control->rect().center());
  }
  static void Key(QWidget& window, Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }

  // The caption's maximize button, once to maximize and once to restore.
  static void MaximizeAndRestore(TSkForm& window, const std::string& screen) {
    TSkinCaption* caption = window.SkinForm->Caption();
    ClickAt(window, *caption, caption->ButtonRect(kbiMaximize).center());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.geometry() == window.screen()->availableGeometry(); }));
    Check(screen + " maximized");
    ClickAt(window, *caption, caption->ButtonRect(kbiMaximize).center());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.geometry() != window.screen()->availableGeometry(); }));
    Check(screen + " restored");
  }

  // Enter is the main menu's hot key for the contents, as the button is.
  void OpenContents(bool withEnter) {
    if (withEnter)
      Key(*Main, Qt::Key_Return);
    else
      Click(*Main, "butContents");
    ASSERT_EQ(Main->CurrentPageIndex(), Main->ShowStract->PageIndex());
    Check(withEnter ? "the viewing screen opened with Enter"
                    : "the viewing screen opened with a click on «Содержание»");
  }

  TSkTree& Tree() const { return *Main->findChild<TSkTree*>("tree"); }

  std::unique_ptr<TfrmMain> Main;
};

TEST_F(OnScreen, MainMenuAndViewingScreenBothWaysMaximizedAndRestored) {
  Open(SampleArchive());
  OpenContents(false);
  TSkTree& tree = Tree();
  ClickAt(*Main, *tree.viewport(), tree.visualItemRect(tree.topLevelItem(2)).center());
  Check("a contents node clicked");
  Key(*Main, Qt::Key_Escape);
  ASSERT_EQ(Main->CurrentPageIndex(), Main->MainStract->PageIndex());
  Check("back on the main menu with Esc");
  OpenContents(true);
  MaximizeAndRestore(*Main, "the viewing screen");
  Click(*Main, "butMenu");
  Check("back on the main menu with a click");
  MaximizeAndRestore(*Main, "the main menu");
}

// The reference screen is a modal window: it is looked at from inside its own loop.
TEST_F(OnScreen, WorkshopReferenceScreenMaximizedAndRestored) {
  Open(SampleArchive());
  bool shown = false;
  QTimer::singleShot(0, [&] {
    shown = QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; });
    auto* tools = qobject_cast<TSkForm*>(QApplication::activeModalWidget());
    if (!tools) return;
    Check("the reference screen built");
    MaximizeAndRestore(*tools, "the reference screen");
    Key(*tools, Qt::Key_Escape);
    if (tools->isVisible()) tools->close();
  });
  Click(*Main, "butTools");
  EXPECT_TRUE(shown);
  Check("back on the main menu from the reference screen");
}

// The preview is modal too, and comes after the modal status window of its formatting.
TEST_F(OnScreen, PrintPreviewOfAPageMaximizedRestoredAndClosedWithEsc) {
  if (QPrinterInfo::defaultPrinterName().isEmpty()) GTEST_SKIP() << "no default printer";
  HtmlPrintService printing(Context);
  Context.Printing = &printing;
  Open(SampleArchive());
  OpenContents(true);
  // Looked for from a timer that returns at once: waiting inside the status window's
  // loop would keep that loop from ending, and so the preview from opening.
  bool shown = false, closed = false;
  QTimer look;
  look.setInterval(50);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* preview = qobject_cast<TfrmPreviewForm*>(QApplication::activeModalWidget());
    if (!preview) return;
    look.stop();
    shown = true;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(preview));
    Check("the print preview of the page shown");
    MaximizeAndRestore(*preview, "the print preview");
    Key(*preview, Qt::Key_Escape);
    closed = QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; });
    if (!closed) preview->close();
  });
  look.start();
  QTimer giveUp;  // never left waiting for a window that did not come
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !shown) modal->close();
  });
  giveUp.start(30000);
  Main->ShowStract->ExecuteActionText("html_preview*html_see");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(closed) << "Esc did not close the preview";
  Check("back on the viewing screen from the preview");
  Context.Printing = nullptr;
}

// Chapters of pages, a few thousand lines, on the sample manual's screens.
std::string LongContentsList() {
  std::string list;
  for (int chapter = 1; chapter <= 60; ++chapter) {
    list +=
        Ansi("Глава ") + std::to_string(chapter) + ";html\\intro\\vehicle.htm;icons\\intro.bmp\r\n";
    for (int page = 1; page <= 80; ++page)
      list += Ansi("\tОперация ") + std::to_string(page) + ";html\\intro\\using.htm\r\n";
  }
  return list;
}

TEST_F(OnScreen, ViewingScreenWithALongContentsList) {
  TDatPack sample(Prompts);
  ASSERT_TRUE(sample.OpenArchive(SampleArchive()));
  std::vector<ArchiveItem> items;
  for (int i = 0; i < static_cast<int>(sample.Entries().size()); ++i) {
    ArchiveItem item{sample.Entries()[i].EntryName, "", 0};
    ASSERT_TRUE(sample.ReadEntryData(item.Data, i));
    if (item.Name == "contents.txt") item.Data = LongContentsList();
    items.push_back(std::move(item));
  }
  Open(Folder.Write("interface.dat", BuildArchive(items)));
  OpenContents(false);
  ASSERT_EQ(Tree().topLevelItemCount(), 60);
  Tree().expandAll();
  Tree().scrollToBottom();
  Check("every chapter of the long list open, scrolled to the end");
  MaximizeAndRestore(*Main, "the viewing screen with the long list");
}

}  // namespace
}  // namespace remont::test
