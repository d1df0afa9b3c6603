// The sample manual's theme against the sample manual's screens: every selector of
// remont.qss must select some widget of them, so a rename that leaves a rule selecting
// nothing (a type word, an object name, a part's fixed word) fails here instead of
// silently unstyling a screen.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QMetaObject>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/DeferredDeletes.h"
#include "controls/WindowFrame.h"
#include "interpreter/ScreenFixture.h"
#include "platform/QtColor.h"
#include "platform/QtText.h"
#include "printing/HtmlPrintService.h"
#include "shell/MainWindow.h"
#include "shell/ProgramScreens.h"
#include "support/Paths.h"
#include "views/PageView.h"
#include "views/PictureWindow.h"
#include "views/SystemMedia.h"
#include "views/ViewFixture.h"

namespace remont::test {
namespace {

// One compound selector: an optional class, an object name, property tests. States
// (:hover) and sub-controls (::chunk) are left out: they do not decide which widget a
// rule is for.
struct Compound {
  std::string Class;  // empty or "*" for any widget
  std::string Id;
  std::vector<std::pair<std::string, std::string>> Properties;
  bool ChildOfPrevious = false;  // ">" before it, else a descendant
};

struct Selector {
  std::string Text;
  std::vector<Compound> Parts;
};

bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

std::string StripComments(const std::string& sheet) {
  std::string out;
  for (std::size_t i = 0; i < sheet.size(); ++i) {
    if (sheet.compare(i, 2, "/*") == 0) {
      const std::size_t end = sheet.find("*/", i + 2);
      i = end == std::string::npos ? sheet.size() : end + 1;
      continue;
    }
    out += sheet[i];
  }
  return out;
}

std::string Trimmed(const std::string& s) {
  const std::size_t first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

Selector ParseSelector(const std::string& text) {
  Selector selector{text, {}};
  std::size_t i = 0;
  bool child = false;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c == '>') {
      child = true;
      ++i;
      continue;
    }
    Compound part;
    part.ChildOfPrevious = child;
    child = false;
    while (i < text.size() && text[i] != ' ' && text[i] != '>' && text[i] != '\n') {
      if (text[i] == '#') {
        const std::size_t start = ++i;
        while (i < text.size() && NameChar(text[i])) ++i;
        part.Id = text.substr(start, i - start);
      } else if (text[i] == '[') {
        const std::size_t end = text.find(']', i);
        const std::string test = text.substr(i + 1, end - i - 1);
        const std::size_t eq = test.find('=');
        std::string value = eq == std::string::npos ? "" : Trimmed(test.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
        part.Properties.emplace_back(Trimmed(test.substr(0, eq)), value);
        i = end + 1;
      } else if (text[i] == ':') {
        while (i < text.size() && text[i] == ':') ++i;
        while (i < text.size() && NameChar(text[i])) ++i;
      } else {
        const std::size_t start = i;
        while (i < text.size() && (NameChar(text[i]) || text[i] == '*')) ++i;
        if (i == start) ADD_FAILURE() << "cannot read selector " << text;
        if (i == start) return selector;
        part.Class = text.substr(start, i - start);
      }
    }
    selector.Parts.push_back(part);
  }
  return selector;
}

// Every selector of every rule, in the sheet's order.
std::vector<Selector> ParseSheet(const std::string& sheet) {
  std::vector<Selector> selectors;
  const std::string text = StripComments(sheet);
  std::size_t at = 0;
  while (true) {
    const std::size_t open = text.find('{', at);
    if (open == std::string::npos) break;
    const std::string group = text.substr(at, open - at);
    std::size_t from = 0;
    while (from <= group.size()) {
      std::size_t comma = group.find(',', from);
      if (comma == std::string::npos) comma = group.size();
      const std::string one = Trimmed(group.substr(from, comma - from));
      if (!one.empty()) selectors.push_back(ParseSelector(one));
      from = comma + 1;
    }
    at = text.find('}', open) + 1;
  }
  return selectors;
}

// As Qt matches a class: the widget's class or one it derives from, "::" written "--".
bool IsOfClass(const QWidget* widget, const std::string& name) {
  if (name.empty() || name == "*") return true;
  for (const QMetaObject* m = widget->metaObject(); m; m = m->superClass())
    if (QString::fromLatin1(m->className()).replace("::", "--") == QString::fromStdString(name)) return true;
  return false;
}

bool Matches(const QWidget* widget, const Compound& part) {
  if (!IsOfClass(widget, part.Class)) return false;
  if (!part.Id.empty() && widget->objectName() != QString::fromStdString(part.Id)) return false;
  for (const auto& [name, value] : part.Properties) {
    const QVariant v = widget->property(name.c_str());
    if (!v.isValid() || v.toString() != QString::fromStdString(value)) return false;
  }
  return true;
}

// The widget matches the selector's last part and its ancestors the parts before.
bool Matches(const QWidget* widget, const std::vector<Compound>& parts, std::size_t last) {
  if (!Matches(widget, parts[last])) return false;
  if (last == 0) return true;
  for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
    if (Matches(up, parts, last - 1)) return true;
    if (parts[last].ChildOfPrevious) return false;
  }
  return false;
}

// Which selectors of a sheet the widgets alive now select, looked at as often as the
// screens change.
class SheetCoverage {
 public:
  explicit SheetCoverage(const std::string& sheet) : Selectors(ParseSheet(sheet)) {}

  void Look() {
    for (const QWidget* widget : QApplication::allWidgets())
      for (const Selector& s : Selectors)
        if (!s.Parts.empty() && Matches(widget, s.Parts, s.Parts.size() - 1)) Selected.insert(s.Text);
  }
  std::vector<std::string> Unselected() const {
    std::vector<std::string> none;
    for (const Selector& s : Selectors)
      if (!Selected.count(s.Text)) none.push_back(s.Text);
    return none;
  }
  // Selectors that name one of the program's own classes, whose names are not the theme's.
  std::vector<std::string> NamingOurClasses() const {
    std::vector<std::string> named;
    for (const Selector& s : Selectors)
      for (const Compound& part : s.Parts)
        if (part.Class.find("--") != std::string::npos) named.push_back(s.Text);
    return named;
  }
  std::size_t Count() const { return Selectors.size(); }

 private:
  std::vector<Selector> Selectors;
  std::set<std::string> Selected;
};

TEST(SheetSelectorsTest, ReadsClassesNamesPropertiesAndCombinators) {
  const std::vector<Selector> read = ParseSheet(
      "/* a, b { } */ QPushButton[themeObject=\"default\"]:hover, #frmViewPic #panelCaption { x: 1; }\n"
      "[objectType=\"form\"][themeObject=\"dark\"] > QSlider::handle:horizontal { y: 2; }");
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].Text, "QPushButton[themeObject=\"default\"]:hover");
  ASSERT_EQ(read[0].Parts.size(), 1u);
  EXPECT_EQ(read[0].Parts[0].Class, "QPushButton");
  EXPECT_EQ(read[0].Parts[0].Properties,
            (std::vector<std::pair<std::string, std::string>>{{"themeObject", "default"}}));
  ASSERT_EQ(read[1].Parts.size(), 2u);
  EXPECT_EQ(read[1].Parts[0].Id, "frmViewPic");
  EXPECT_EQ(read[1].Parts[1].Id, "panelCaption");
  EXPECT_FALSE(read[1].Parts[1].ChildOfPrevious);
  ASSERT_EQ(read[2].Parts.size(), 2u);
  EXPECT_EQ(read[2].Parts[0].Properties.size(), 2u);
  EXPECT_EQ(read[2].Parts[1].Class, "QSlider");
  EXPECT_TRUE(read[2].Parts[1].ChildOfPrevious);
}

// The program's screens over the sample manual beside the tests: the main window with
// its pages, each other structure file on a window of its own, and the enlarged-picture
// window opened from the viewing page.
class SampleTheme : public ScreenFixture {
 public:
  SampleTheme() {
    Context.Media = &Media;
    Context.Printing = &Printing;
    Context.Pictures = &Pictures;
  }

  void SetUp() override { ASSERT_TRUE(Pack.OpenArchive(AppDir() + "interface.dat")); }

  void TearDown() override {
    Others.clear();
    OtherWindows.clear();
    Main.reset();
    // The picture window, closed inside its own modal loop.
    RunDeferredDeletes();
  }

  void BuildTheMainWindow() {
    Main = std::make_unique<MainWindow>(Context, Pack);
    Main->BuildScreens();
    Main->show();
  }

  // Each screen not on the main window on a window of its own.
  void BuildTheOtherScreens() {
    const StringList onMain = ProgramScreens().MainWindowFiles;
    for (const ArchiveEntry& e : Pack.Entries()) {
      const std::string& name = e.EntryName;
      if (name.rfind("struct_", 0) != 0 || std::find(onMain.begin(), onMain.end(), name) != onMain.end()) continue;
      auto window = std::make_unique<SkinnedWindow>();
      auto screen = std::make_unique<ScreenInterpreter>(window.get(), name, Context);
      screen->LoadStructure();
      screen->Activate();
      window->show();
      OtherWindows.push_back(std::move(window));
      Others.push_back(std::move(screen));
    }
  }

  // Looks while the picture window, modal, is up, in a window and full screen, then
  // closes it.
  void LookAtThePictureWindow(SheetCoverage& coverage) {
    QWidget* contents = Main->findChild<QWidget*>("butContents");
    ASSERT_NE(contents, nullptr);
    QTest::mouseClick(contents, Qt::LeftButton);
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* window = qobject_cast<PictureWindow*>(QApplication::activeModalWidget());
      if (!window || !window->isVisible()) return;
      poll.stop();
      seen = true;
      coverage.Look();
      QTest::mouseClick(window->butFullScrin, Qt::LeftButton);
      coverage.Look();
      window->close();
    });
    poll.start();
    QApplication::setActiveWindow(Main.get());
    emit Main->ShowScreen->Lookups()
        .Get<PageView>("html_see")
        ->anchorClicked(QUrl(QStringLiteral("../pics/general_view.jpg")));
    EXPECT_TRUE(seen);
  }

  // Every window in another look, as tools/preview --object gives it.
  void GiveEveryWindow(const std::string& object) {
    Main->Skin()->SetThemeObject(object);
    for (const auto& window : OtherWindows) window->Skin()->SetThemeObject(object);
  }

  SystemMedia Media;
  HtmlPrintService Printing{Context};
  RecordingShell Shell;
  PictureWindows Pictures{{Loader, Shell, Prompts, &Printing}};
  std::unique_ptr<MainWindow> Main;
  std::vector<std::unique_ptr<SkinnedWindow>> OtherWindows;
  std::vector<std::unique_ptr<ScreenInterpreter>> Others;
};

TEST_F(SampleTheme, EverySelectorOfTheSheetSelectsAWidgetOfTheScreens) {
  std::string sheet;
  ASSERT_TRUE(Loader.TryLoadResource(sheet, "remont.qss"));
  SheetCoverage coverage(sheet);
  ASSERT_GT(coverage.Count(), 0u);
  EXPECT_EQ(coverage.NamingOurClasses(), std::vector<std::string>{});
  BuildTheMainWindow();
  // Before the media screen starts its clip: with the clip playing through the picture
  // window's modal loop, the leak checker finds what the player's threads hold at exit.
  LookAtThePictureWindow(coverage);
  BuildTheOtherScreens();
  coverage.Look();
  // The dark look is the welcome window's own; the sheet's rules for controls in it are
  // seen on the other screens in that look.
  GiveEveryWindow("dark");
  coverage.Look();
  LookAtThePictureWindow(coverage);  // opened from a window in the dark look, it wears it
  EXPECT_EQ(coverage.Unselected(), std::vector<std::string>{});
}

// Readable text needs a contrast of 4.5:1; a selection's text is read whether or not its
// window is the active one.
TEST_F(SampleTheme, SelectedItemsReadInEveryLook) {
  BuildTheMainWindow();
  BuildTheOtherScreens();
  std::vector<QWidget*> windows{Main.get()};
  for (const auto& window : OtherWindows) windows.push_back(window.get());
  for (const char* look : {"default", "dark"}) {
    GiveEveryWindow(look);
    for (QWidget* window : windows) {
      for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (qobject_cast<const QHeaderView*>(view)) continue;  // selects nothing
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
          const QPalette& p = view->palette();
          EXPECT_GE(ContrastRatio(p.color(group, QPalette::Highlight), p.color(group, QPalette::HighlightedText)), 4.5)
              << look << " look, " << window->objectName().toStdString() << "/" << view->objectName().toStdString()
              << " " << view->metaObject()->className() << (group == QPalette::Active ? ", active: " : ", inactive: ")
              << p.color(group, QPalette::HighlightedText).name().toStdString() << " on "
              << p.color(group, QPalette::Highlight).name().toStdString();
        }
      }
    }
  }
}

}  // namespace
}  // namespace remont::test
