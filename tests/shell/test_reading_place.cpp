// The sample manual read, closed with «Выход» and started again, as a reader does it:
// «Содержание» shows the page being read at its place, with the tree, the zoom and the
// page history as they were; a page taken out of the manual between the runs is left out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <tuple>

#include "common/DeferredDeletes.h"
#include "controls/ContentsTree.h"
#include "interpreter/ScreenFixture.h"
#include "shell/MainWindow.h"
#include "support/Paths.h"
#include "views/PageView.h"

namespace remont::test {
namespace {

const char* const kEngine = "html\\engine\\overview.htm";
const char* const kTimingBelt = "html\\engine\\timing_belt.htm";
const char* const kFirstPage = "html\\intro\\vehicle.htm";

class ReadingPlace : public ScreenFixture {
 protected:
  void SetUp() override {
    Context.EndProgram = [](int) {};
    Open(AppDir() + "interface.dat");
  }
  void TearDown() override {
    if (Main) Main->close();
    RunDeferredDeletes();
  }

  void Open(const std::string& archive) {
    Main.reset();
    RunDeferredDeletes();
    Pack.CloseArchive();
    ASSERT_TRUE(Pack.OpenArchive(archive));
    Pack.BaseDir = AppDir();
    Main = std::make_unique<MainWindow>(Context, Pack);
    Main->BuildScreens();
    Main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
  }
  void Click(const char* name) {
    auto* button = Main->findChild<QWidget*>(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisible()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // «Выход» on the main menu, reached with Esc, as the viewer closes normally.
  void Quit() {
    QTest::keyClick(Main->windowHandle(), Qt::Key_Escape);
    Click("butExit");
    RunDeferredDeletes();
    ASSERT_FALSE(Main->isVisible());
  }
  // The sample archive without one page: in a manual of the next edition it is gone.
  std::string ArchiveWithout(const std::string& page) {
    ArchiveReader sample(Prompts);
    EXPECT_TRUE(sample.OpenArchive(AppDir() + "interface.dat"));
    std::vector<ArchiveItem> items;
    const std::vector<ArchiveEntry>& entries = sample.Entries();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
      const ArchiveEntry& entry = entries[static_cast<std::size_t>(i)];
      if (SameText(entry.EntryName, page)) continue;
      std::string data;
      EXPECT_TRUE(sample.ReadEntryData(data, i));
      items.push_back({entry.EntryName, data, entry.Scrambled});
    }
    EXPECT_EQ(items.size() + 1, entries.size());
    return Folder.Write("next.dat", BuildArchive(items));
  }

  PageView& Page() const { return *Main->ShowScreen->Lookups().Get<PageView>("html_see"); }
  ContentsTree& Tree() const { return *Main->ShowScreen->Lookups().Get<ContentsTree>("tree"); }
  QModelIndex Node(const char* page) const { return Tree().FindByPage(page); }
  void ClickNode(const char* page) {
    const QModelIndex node = Node(page);
    ASSERT_TRUE(node.isValid()) << page;
    Tree().scrollTo(node);
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, Qt::NoModifier, Tree().visualRect(node).center());
  }
  void Wheel(QWidget* target, int delta) {
    const QPointF at(40, 40);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
  }
  void DragSplitter(int by) {
    auto* split = Main->ShowScreen->Lookups().GetControl("split");
    ASSERT_NE(split, nullptr);
    const QPointF from(1, 50);
    for (auto [type, at, held] :
         {std::tuple{QEvent::MouseButtonPress, from, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseMove, from + QPointF(by, 0), Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseButtonRelease, from + QPointF(by, 0), Qt::MouseButtons()}}) {
      QMouseEvent event(type, at, split->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
      QApplication::sendEvent(split, &event);
    }
  }
  std::string Shown() const { return StripAppDir(Page().CurrentFile()); }

  // The first run: the engine chapter's page from the tree, the chapter opened, the
  // timing belt's page from it, scrolled down and zoomed in twice.
  void ReadTheTimingBelt() {
    Click("butContents");
    ASSERT_EQ(Shown(), kFirstPage);
    ClickNode(kEngine);
    ASSERT_EQ(Shown(), kEngine);
    ASSERT_FALSE(Tree().isExpanded(Node(kEngine)));
    QTest::keyClick(Tree().viewport(), Qt::Key_Right);
    ASSERT_TRUE(Tree().isExpanded(Node(kEngine)));
    ClickNode(kTimingBelt);
    ASSERT_EQ(Shown(), kTimingBelt);
    for (int i = 0; i < 4; ++i) Wheel(Page().viewport(), -120);
    QTest::keyClick(Main->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(Main->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(Page().Zoom(), 125);
    Place = Page().VertPosition();
    ASSERT_GT(Place, 0);
    DragSplitter(60);
    TreeWidth = Tree().width();
    ASSERT_GT(TreeWidth, 250);
    Recent = Tree().HistoryActionList();
  }

  std::unique_ptr<MainWindow> Main;
  int Place = 0;
  int TreeWidth = 0;
  StringList Recent;
};

TEST_F(ReadingPlace, TheNextRunShowsThePageAtItsPlaceWithTreeZoomAndHistory) {
  ReadTheTimingBelt();
  Quit();
  Open(AppDir() + "interface.dat");
  EXPECT_EQ(Main->CurrentPageIndex(), Main->MainScreen->PageIndex());  // the main menu still first
  Click("butContents");
  EXPECT_EQ(Shown(), kTimingBelt);
  EXPECT_EQ(Page().VertPosition(), Place);
  EXPECT_EQ(Page().Zoom(), 125);
  EXPECT_TRUE(Tree().isExpanded(Node(kEngine)));
  EXPECT_EQ(Tree().SelectedNode(), Node(kTimingBelt));
  EXPECT_EQ(Tree().HistoryActionList(), Recent);
  EXPECT_EQ(Tree().width(), TreeWidth);
  Click("spBack");
  EXPECT_EQ(Shown(), kEngine);
  Click("spBack");
  EXPECT_EQ(Shown(), kFirstPage);
  // Once back in the same run, the main menu's «Содержание» leaves the page read.
  QTest::keyClick(Main->windowHandle(), Qt::Key_Escape);
  Click("butContents");
  EXPECT_EQ(Shown(), kFirstPage);
  EXPECT_TRUE(Prompts.Log.empty());
}

// The page read is gone: the manual's first page shows, Back goes to the page before it,
// and the chapter and the zoom are as they were. Nothing is said.
TEST_F(ReadingPlace, APageGoneFromTheManualIsLeftOutAndTheRestComesBack) {
  ReadTheTimingBelt();
  Quit();
  Open(ArchiveWithout(kTimingBelt));
  Click("butContents");
  EXPECT_EQ(Shown(), kFirstPage);
  EXPECT_EQ(Page().Zoom(), 125);
  EXPECT_TRUE(Tree().isExpanded(Node(kEngine)));
  Click("spBack");
  EXPECT_EQ(Shown(), kEngine);
  Click("spBack");
  EXPECT_EQ(Shown(), kFirstPage);
  EXPECT_EQ(Page().HistoryCount(), 3);
  EXPECT_TRUE(Prompts.Log.empty());
}

}  // namespace
}  // namespace remont::test
