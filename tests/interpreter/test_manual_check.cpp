// The manual checker on small broken manuals: each row is a manual of a few text files and
// the lines the checker must print for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/ManualCheckLines.h"

namespace remont::test {
namespace {

struct BrokenManual {
  const char* Name;
  Files Manual;
  // Each must be the start of one printed line; nothing else may be printed as an error.
  std::vector<std::string> Lines;
};

constexpr const char* kForm = "[f]\ntype=form\n";

std::string Screen(const std::string& objects) { return kForm + objects; }

const std::vector<BrokenManual>& Cases() {
  static const std::vector<BrokenManual> cases{
      {"clean manual prints nothing",
       {{"struct_main.txt", Screen("[p]\ntype=panel\n[b]\ntype=button\nmaster=p\nleft=5\naction=go_main//nil\n"
                                   "[h]\ntype=hot_key\nk1=Ctrl+F5*go_main\n")},
        {"notes.txt", "plain text, no sections"}},
       {}},
      {"type that is no object type",
       {{"s.txt", Screen("[b]\ntype=frame\n")}},
       {"s.txt: [b]: error: MakeObject. Объект b имеет неизвестный тип frame"}},
      {"file without a form object", {{"s.txt", "[b]\ntype=button\n"}}, {"s.txt: error: "}},
      {"file with two form objects", {{"s.txt", Screen("[g]\ntype=form\n")}}, {"s.txt: error: "}},
      {"section name that is no component name", {{"s.txt", Screen("[1b]\ntype=button\n")}}, {"s.txt: [1b]: error: "}},
      {"pop menu named twice on the main window",
       {{"struct_main.txt", Screen("[m]\ntype=pop_menu\ncaption=a\naction=nil\n")},
        {"struct_show.txt", Screen("[m]\ntype=pop_menu\ncaption=b\naction=nil\n")}},
       {"struct_show.txt: [m]: error: "}},
      {"master that does not exist",
       {{"s.txt", Screen("[b]\ntype=button\nmaster=nowhere\n")}},
       {"s.txt: [b]: warning: master \"nowhere\" does not exist; never made"}},
      {"master that holds nothing, and what it would hold",
       {{"s.txt", Screen("[l]\ntype=label\n[p]\ntype=panel\nmaster=l\n[b]\ntype=button\nmaster=p\n")}},
       {"s.txt: [p]: warning: master \"l\" is of type \"label\", which holds nothing; never made",
        "s.txt: [b]: warning: master \"p\" is never made; neither is this"}},
      {"object that is its own master",
       {{"s.txt", Screen("[p]\ntype=panel\nmaster=p\n")}},
       {"s.txt: [p]: warning: the object is its own master; never made"}},
      {"key naming nothing, the wrong type, and an object made later",
       {{"s.txt", Screen("[l]\ntype=label\n[s1]\ntype=sp_button\nmenu=nomenu\n[s2]\ntype=sp_button\nmenu=l\n"
                         "[s3]\ntype=sp_button\nbut_next_tree=t\n[t]\ntype=tree\n")}},
       {"s.txt: [s1] menu: error: ", "s.txt: [s2] menu: error: ", "s.txt: [s3] but_next_tree: error: "}},
      {"names looked up only when used: by a check box's click, by a history menu",
       {{"s.txt", Screen("[c]\ntype=check_box\nwidth=80\nenable_control=later;nothing;\n[later]\ntype=label\n"
                         "[m1]\ntype=pop_menu\nhistory_back=later\ncaption=a\naction=nil\n"
                         "[m2]\ntype=pop_menu\nhistory_full=view\ncaption=a\naction=nil\n[view]\ntype=html\n")}},
       {"s.txt: [c] enable_control: error: GetControl. Не найден контрол: nothing",
        "s.txt: [c] enable_control: error: GetControl. Не найден контрол: (no control named \"\" is made)",
        "s.txt: [m1] history_back: error: \"later\" names no page view or contents tree"}},
      {"values the setter rejects",
       {{"s.txt", Screen("[b]\ntype=button\nleft=abc\nfont=Arial*big\nanchor=1 x 2 3\n"
                         "[pp]\ntype=parent_panel\nwidth=half%\n")}},
       {"s.txt: [b] left: error: ", "s.txt: [b] font: error: ", "s.txt: [b] anchor: error: ",
        "s.txt: [pp] width: error: "}},
      {"shortcut texts that name no key",
       {{"s.txt", Screen("[h]\ntype=hot_key\nk=Ctrl+Nope*nil\n[m]\ntype=pop_menu\ncaption=a;b\naction=nil;nil\n"
                         "key=F2;Blah\n")}},
       {"s.txt: [h] k: error: \"Ctrl+Nope\" is no shortcut", "s.txt: [m] key: error: \"Blah\" is no shortcut"}},
      {"commands nobody knows, the owner's only on its own screen",
       {{"struct_main.txt", Screen("[b]\ntype=button\naction=nil//fly_away*now\n")},
        {"s.txt", Screen("[b]\ntype=button\naction=go_main\n[m]\ntype=pop_menu\ncaption=a;b\naction=nil;jump\n")}},
       {"struct_main.txt: [b] action: error: command \"fly_away\" is known neither to the dispatcher nor to this "
        "window",
        "s.txt: [b] action: error: command \"go_main\"", "s.txt: [m] action: error: command \"jump\""}},
      {"key no type knows", {{"s.txt", Screen("[b]\ntype=button\ncolour=1\n")}}, {"s.txt: [b] colour: warning: "}},
      {"pages and pictures of a contents list and of the search index",
       {{"s.txt", Screen("[t]\ntype=tree\nload=contents.txt\n")},
        {"contents.txt", "Глава;html\\gone.htm\n\tРаздел;html\\here.htm;pics\\gone.bmp\n"},
        {"html\\here.htm", "<html></html>"},
        {"file.ind", "html\\here.htm#:#Здесь\r\nhtml\\lost.htm#:#Нет\r\n"}},
       {"s.txt: [t] load: error: \"contents.txt\" names \"html\\gone.htm\"",
        "s.txt: [t] load: error: \"contents.txt\" names \"pics\\gone.bmp\"",
        "file.ind: error: names page \"html\\lost.htm\""}},
      {"archive name that is not lower case",
       {{"s.txt", Screen("")}, {"Pics\\Big.bmp", "x"}},
       {"Pics\\Big.bmp: error: the name is not lower case"}},
      {"menus without items and favourite menus without what they need",
       {{"s.txt", Screen("[m1]\ntype=pop_menu\ncaption=a\n[m2]\ntype=pop_menu\nfavorite=1\ncaption=a\naction=nil\n")}},
       {"s.txt: [m1]: error: ", "s.txt: [m2] favorite: error: ", "s.txt: [f]: error: ReadFavorite."}},
      {"theme file, icon and splash picture that are missing",
       {{"s.txt", "[f]\ntype=form\nskin=gone.qss\nico=gone.ico\nsplash=gone.bmp\n"}},
       {"s.txt: [f] skin: error: ", "s.txt: [f] ico: error: ", "s.txt: [f] splash: error: "}},
  };
  return cases;
}

TEST(ManualCheck, EachBrokenManualPrintsItsLines) {
  for (const BrokenManual& c : Cases()) {
    SCOPED_TRACE(c.Name);
    ExpectLinesStarting(CheckLines(c.Manual), c.Lines);
  }
}

}  // namespace
}  // namespace remont::test
