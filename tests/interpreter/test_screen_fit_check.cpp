// The manual checker's warnings for what a person would find cut off: captions wider than
// their controls, and windows larger than a 1366x768 screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/ManualCheckLines.h"

namespace remont::test {
namespace {

// One manual with the warnings its check should print; the list is empty for a manual that should
// draw none.
struct FitCase {
  const char* Name;
  Files Manual;
  std::vector<std::string> Lines;  // the start of each line printed
};

// The form of 600 x 400 is well inside 1366 x 768, so these manuals draw no window warning and
// their lines are about captions alone.
std::string Screen(const std::string& objects) { return "[f]\ntype=form\nwidth=600\nheight=400\n" + objects; }

// The same caption serves wide and narrow controls: it fits in 300 pixels and not in 120. The text
// ends with its own line break, so it can close an object's block and the next block may follow
// directly.
constexpr const char* kLong = "caption=Проверка и регулировка зазоров\n";

const std::vector<FitCase>& Cases() {
  // Several cases set a control that fits beside one that does not. Both theme buttons have the
  // same caption and width, but only the one in a group stays checked after a click and so takes
  // the 16pt font. A list entry is measured against each box that loads it, giving a warning at 90
  // wide and none at 400. The label at left=700 lies outside the 600 wide form. For windows, 1367
  // wide or 769 high is too large, while exactly 1366 x 768 still fits.
  static const std::vector<FitCase> cases{
      {"captions with room to spare",
       {{"s.txt", Screen(std::string("[b]\ntype=button\nwidth=300\nheight=26\n") + kLong +
                         "[s]\ntype=sp_button\nleft=0\ntop=40\nwidth=300\nheight=26\n" + kLong +
                         "[l]\ntype=label\ntop=80\nwidth=300\nheight=20\n" + kLong +
                         "[c]\ntype=check_box\ntop=110\nwidth=300\nheight=20\n" + kLong)}},
       {}},
      {"every kind of caption a few pixels short",
       {{"s.txt", Screen(std::string("[b]\ntype=button\nwidth=120\nheight=26\n") + kLong +
                         "[s]\ntype=sp_button\ntop=40\nwidth=120\nheight=26\n" + kLong +
                         "[l]\ntype=label\ntop=80\nwidth=120\nheight=20\n" + kLong +
                         "[c]\ntype=check_box\ntop=110\nwidth=120\nheight=20\n" + kLong +
                         "[r]\ntype=r_button\ntop=140\nwidth=120\nheight=20\n" + kLong)}},
       {"s.txt: [b] caption: warning: \"Проверка и регулировка зазоров\" is ",
        "s.txt: [s] caption: warning: \"Проверка", "s.txt: [l] caption: warning: \"Проверка",
        "s.txt: [c] caption: warning: \"Проверка", "s.txt: [r] caption: warning: \"Проверка"}},
      {"a theme's larger font for a button that is down counts where a click puts it down",
       {{"s.txt",
         "[f]\ntype=form\nwidth=600\nheight=400\nskin=t.qss\n"
         "[grouped]\ntype=sp_button\nwidth=90\nheight=30\ncaption=Целиком\ngroup=1\n"
         "[alone]\ntype=sp_button\ntop=40\nwidth=90\nheight=30\ncaption=Целиком\n"},
        {"t.qss", "QToolButton:checked { font: bold 16pt; }"}},
       {"s.txt: [grouped] caption: warning: \"Целиком\" is "}},
      {"a combo box entry too long for one box and not for the other",
       {{"s.txt", Screen("[short]\ntype=combo_box\nwidth=90\nload=l.txt\n"
                         "[wide]\ntype=combo_box\ntop=40\nwidth=400\nload=l.txt\n")},
        {"l.txt", "Болт\r\nГайка крепления выпускного коллектора\r\n"}},
       {"s.txt: [short] caption: warning: \"Гайка"}},
      {"a caption that wraps between its words fits; one hidden and one off the window show nothing",
       {{"s.txt", Screen(std::string("[w]\ntype=label\nwidth=100\nheight=60\nword_wrap=1\n") + kLong +
                         "[h]\ntype=label\ntop=80\nwidth=20\nheight=20\nvisible=0\n" + kLong +
                         "[o]\ntype=label\nleft=700\nwidth=20\nheight=20\n" + kLong)}},
       {}},
      {"a window larger than the small screen either way; one of its size is not",
       {{"a.txt", "[fa]\ntype=form\nwidth=1367\nheight=600\n"},
        {"b.txt", "[fb]\ntype=form\nwidth=900\nheight=769\n"},
        {"c.txt", "[fc]\ntype=form\nwidth=1366\nheight=768\n"}},
       {"a.txt: [fa]: warning: the window is 1367x600, larger than a 1366x768 screen",
        "b.txt: [fb]: warning: the window is 900x769"}},
  };
  return cases;
}

TEST(ScreenFitCheck, WarnsOfCaptionsCutOffAndWindowsLargerThanTheSmallScreen) {
  for (const FitCase& c : Cases()) {
    SCOPED_TRACE(c.Name);
    // Only the start of each line is compared, so the expected texts can stop before the measured
    // part of a message.
    ExpectLinesStarting(CheckLines(c.Manual), c.Lines);
  }
}

}  // namespace
}  // namespace remont::test
