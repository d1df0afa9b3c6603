#pragma once
// A viewing screen built from a structure file in the test: a contents tree and a page
// view over a few pages of an archive that lies in the program folder.
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "controls/ContentsTree.h"
#include "controls/Label.h"
#include "controls/PopupMenu.h"
#include "controls/ToolButton.h"
#include "interpreter/ActionFixture.h"
#include "support/Paths.h"
#include "views/PageView.h"

namespace remont::test {

// Two chapters; the second opens nothing itself. Pages p1 to p4, p3 in a folder.
inline const char* const PageContents =
    "Chapter one;p1.htm\r\n\tPage two;p2.htm\r\n\tPage three;sub\\p3.htm\r\nChapter two\r\n\tPage four;p4.htm\r\n";

inline std::string PageText(const std::string& title, const std::string& body) {
  return "<html><head><title>" + title + "</title></head><body>" + body + "</body></html>";
}

// The form, the title label, the tree, the view linked to both; more sections follow.
inline std::string ViewingScreen(const std::string& more = "") {
  return "[f]\ntype=form\nreg_dat=Software\\Remont\\PageTest\n"
         "[title]\ntype=label\n"
         "[tree]\ntype=tree\naction=html_load*html_see*insert\nload=contents.txt\nleft=0\ntop=0\nwidth=200\nheight="
         "300\n"
         "[html_see]\ntype=html\nlink_tree=tree\nlabel_title=title\nleft=210\ntop=0\nwidth=300\nheight=200\n" +
         more;
}

class PageFixture : public ActionFixture {
 protected:
  // The screen from structure, over the pages; the window is shown, so that focus and
  // clicks work as on the screen.
  // More files of the screen's own may lie beside the pages.
  std::unique_ptr<ScreenInterpreter> OpenScreen(const std::string& structure,
                                                const std::vector<std::pair<std::string, std::string>>& more = {}) {
    std::vector<std::pair<std::string, std::string>> files = {
        {"show.txt", structure},
        {"contents.txt", PageContents},
        {"p1.htm", PageText("Page one", "<p>one</p>")},
        {"p2.htm", PageText("Page two", "<p>two</p><p><a name=\"s2\">anchor</a></p>")},
        {"sub\\p3.htm", PageText("Page three", "<p>three</p>")},
        {"p4.htm", PageText("Page four", "<p>four</p>")}};
    files.insert(files.end(), more.begin(), more.end());
    Archive(files);
    // Page names are made absolute against the program folder and cut back by it.
    Pack.BaseDir = AppDir();
    auto s = Screen("show.txt");
    s->LoadStructure();
    s->SetOwnerHandler([this](const ParsedAction& a) { Handed.push_back(a); });
    s->Activate();
    Window.resize(640, 480);
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Current = s.get();
    return s;
  }

  ContentsTree& Tree() { return *Current->Lookups().Get<ContentsTree>("tree"); }
  PageView& View() { return *Current->Lookups().Get<PageView>("html_see"); }

  // The page shown, from the program folder on ("sub\p3.htm").
  std::string Shown() { return StripAppDir(View().CurrentFile()); }
  std::string Title() { return ToAnsi(Current->Lookups().Get<Label>("title")->text()); }
  std::string TreePage() { return Tree().SelectedPage(); }

  void Run(const std::string& action) { Current->ExecuteActionText(action); }

  // A click on the node of a page, as the user makes it.
  void ClickNode(const std::string& page) {
    const QModelIndex node = Tree().FindByPage(page);
    ASSERT_TRUE(node.isValid()) << page;
    Tree().scrollTo(node);
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, Tree().visualRect(node).center());
  }

  ScreenInterpreter* Current = nullptr;
};

}  // namespace remont::test
