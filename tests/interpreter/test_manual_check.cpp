// The manual checker on small broken manuals: each row is a manual of a few text files and
// the lines the checker must print for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "FurtherChecks.h"
#include "archive/ArchiveReader.h"
#include "archive/DatWriter.h"
#include "common/Ansi.h"
#include "common/TestFolder.h"
#include "interpreter/ManualCheck.h"
#include "support/CodePage.h"
#include "support/Paths.h"
#include "support/RecordingPrompts.h"

namespace remont::test {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// One row of the table in Cases(). It is an aggregate filled by position, so the order of its
// fields must match the braces of each row.
struct BrokenManual {
  const char* Name;
  // Pairs of the name inside the archive and the text. Only the files a row is about need to be
  // here, since WithWindowFiles adds the window files that are not named.
  Files Manual;
  // Each must be the start of one printed line; nothing else may be printed as an error.
  std::vector<std::string> Lines;
};

// Starts every text made by Screen with a section [f], so a row may expect a line about [f]
// although its own text never mentions it. It is also the whole text of a window file that a row
// leaves to the default.
constexpr const char* kForm = "[f]\ntype=form\n";
// A file of the program's windows that the manual leaves out.
constexpr const char* kAbsent = "(absent)";

// The objects text must be empty or open with a section header: keys put before the first header
// would fall into [f]. A further section of type=form gives the file two form objects, which one
// row does on purpose.
std::string Screen(const std::string& objects) { return kForm + objects; }

// The program's own windows' files, for the rows that are not about them.
Files WithWindowFiles(Files files) {
  // Only names are compared, so a row's own entry keeps the default out even when its text is
  // empty or kAbsent. For the row with an empty struct_tesaurus.txt and an absent
  // struct_print.txt, just struct_main.txt is added.
  for (const char* name : {"struct_main.txt", "struct_tesaurus.txt", "struct_print.txt"})
    if (std::none_of(files.begin(), files.end(), [&](const auto& f) { return f.first == name; }))
      files.push_back({name, kForm});
  return files;
}

// Runs a manual the whole way: the files are packed into a real archive on disk, opened with an
// ArchiveReader and given to CheckWholeManual. Each finding comes back as one line of text, in the
// order the checker gave them.
std::vector<std::string> CheckLines(const Files& manual) {
  std::vector<ArchiveItem> items;
  // Absent files are dropped here, after the defaults are filled in; dropped earlier, they would
  // be replaced by a plain form and the missing file never noticed. An empty text is still packed,
  // so an empty file and a missing one stay two different cases.
  for (const auto& [name, text] : WithWindowFiles(manual))
    if (text != kAbsent) items.push_back({name, A(text), 0});
  // The folder and the prompts are declared before the reader, so they are destroyed after it and
  // outlast its use of them.
  TestFolder folder;
  RecordingPrompts prompts;
  ArchiveReader pack(prompts);
  // EXPECT rather than ASSERT, because an ASSERT returns without a value and this function must
  // return one. A failed opening is therefore recorded and the check still runs.
  EXPECT_TRUE(pack.OpenArchive(folder.Write("interface.dat", BuildArchive(items))));
  pack.BaseDir = AppDir();  // as the viewer beside its archive has it
  std::vector<std::string> lines;
  // The rows depend on these names. go_main passes on struct_main.txt but is an error on s.txt,
  // and go_find passes in a link on a page. The last list has the same names as WithWindowFiles: a
  // name added only here would have no default file in the rows that are not about it.
  const FixedScreens screens{{{"struct_main.txt", {"go_main"}}, {"struct_show.txt", {"go_find"}}},
                             {"struct_main.txt", "struct_show.txt"},
                             {"struct_main.txt", "struct_tesaurus.txt", "struct_print.txt"}};
  // The rows are written in UTF-8, so the formatted line is converted before it is compared with
  // their Russian texts.
  for (const CheckFinding& f : CheckWholeManual(pack, screens)) lines.push_back(AnsiToUtf8(FormatFinding(f)));
  return lines;
}

// The table is built at the first call and kept until the program ends, so the reference stays
// good.
const std::vector<BrokenManual>& Cases() {
  // Rows often put a good neighbour beside the bad one, and silence about it is part of the test.
  // In "later;nothing;" the label made later passes, "nothing" is reported, and the last semicolon
  // leaves an empty name with a line of its own. Among the page links b.htm passes but b.htm#end
  // does not, as that page has only the id "mid". A fault may also spread: panel p sits in a label
  // and is never made, so button b inside p gets a second warning.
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
      {"clean manual with a form colour and a hot key placed by its master",
       {{"struct_main.txt",
         "[f]\ntype=form\ncolor=#C0C0C0\n[p]\ntype=panel\n"
         "[h]\ntype=hot_key\nmaster=p\nk=Ctrl+F2*menu_show*m\n"
         "[m]\ntype=pop_menu\ncaption=a\naction=nil\n"},
        {"s.txt", "[g]\ntype=form\ncolor=$FFFFFF\n[h]\ntype=hot_key\nmaster=g\nk=F3*nil\n"}},
       {}},
      {"the program's windows' files: one empty, one missing",
       {{"struct_tesaurus.txt", ""}, {"struct_print.txt", kAbsent}},
       {"struct_tesaurus.txt: error: holds no sections", "struct_print.txt: error: is missing"}},
      {"actions naming objects that are not there or of another type",
       {{"s.txt", Screen("[b]\ntype=button\naction=menu_show*nomenu\n[l]\ntype=label\n"
                         "[h]\ntype=hot_key\nk=F2*html_load*l*a.htm//visible*gone\n"
                         "[m]\ntype=pop_menu\ncaption=a;b\naction=nil;img_load*b*x.jpg\n")}},
       {"s.txt: [b] action: error: command \"menu_show\" names \"nomenu\", no object of this screen",
        "s.txt: [h] k: error: command \"html_load\" names \"l\", which is no page view",
        "s.txt: [h] k: error: command \"visible\" names \"gone\"",
        "s.txt: [m] action: error: command \"img_load\" names \"b\", which is no image"}},
      {"pages: pictures, links, anchors and actions",
       {{"struct_show.txt", Screen("[tree]\ntype=tree\nload=contents.txt\n[html_see]\ntype=html\n")},
        {"contents.txt", "Глава;html\\a.htm\n"},
        {"html\\a.htm",
         "<html><body><a name=\"top\"></a><img src=\"gone.jpg\"><img src=\"..\\pics\\text.jpg\">"
         "<img src=\"../pics/cut.bmp\"><a href=\"b.htm\">b</a><a href=\"a.htm#top\">top</a>"
         "<a href=\"#nowhere\">x</a><a href=\"c.htm\">c</a><a href=\"b.htm#end\">e</a>"
         "<a href=\"$fly_away*now\">f</a><a href=\"$html_load*html_see*b.htm\">g</a>"
         "<a href=\"$menu_show*nomenu\">m</a><a href=\"$go_find\">s</a><a href=\"http://x.ru/\">w</a>"
         "<a href=\"big.jpg\">p</a></body></html>"},
        {"html\\b.htm", "<html><body><p id=\"mid\">b</p></body></html>"},
        {"pics\\text.jpg", "no picture at all"},
        {"pics\\cut.bmp", "BM"},
        {"file.ind", "html\\b.htm#:#Б\r\n"}},
       {"html\\a.htm: error: shows the picture \"gone.jpg\", which is neither",
        "html\\a.htm: error: shows the picture \"..\\pics\\text.jpg\", which is no picture",
        "html\\a.htm: error: shows the picture \"../pics/cut.bmp\", which is no picture",
        "html\\a.htm: error: links to \"#nowhere\", an anchor",
        "html\\a.htm: error: links to \"c.htm\", a page neither",
        "html\\a.htm: error: links to \"b.htm#end\", an anchor",
        "html\\a.htm: error: links to \"$fly_away*now\": command \"fly_away\" is known neither",
        "html\\a.htm: error: links to \"$menu_show*nomenu\": command \"menu_show\" names \"nomenu\"",
        "html\\a.htm: error: links to \"big.jpg\", which is neither"}},
      {"theme file, icon and splash picture that are missing",
       {{"s.txt", "[f]\ntype=form\nskin=gone.qss\nico=gone.ico\nsplash=gone.bmp\n"}},
       {"s.txt: [f] skin: error: ", "s.txt: [f] ico: error: ", "s.txt: [f] splash: error: "}},
  };
  return cases;
}

// Searching backwards from position 0 can match only at the very start of the line. An empty start
// matches every line, so an empty string among a row's Lines would switch off the search for
// unexpected ones.
bool Starts(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

// Compares in both directions: each expected start must be found, and each printed line must be
// expected. Order and number are not compared, so one start may cover several lines.
TEST(ManualCheck, EachBrokenManualPrintsItsLines) {
  // All rows share one test. The checks are EXPECTs, so a failing row does not keep the later ones
  // from running.
  for (const BrokenManual& c : Cases()) {
    SCOPED_TRACE(c.Name);
    const std::vector<std::string> lines = CheckLines(c.Manual);
    std::string printed;
    for (const std::string& line : lines) printed += line + "\n";
    // Put in place before the comparisons, so a failure in either loop shows everything the
    // checker printed for the row.
    SCOPED_TRACE("printed:\n" + printed);
    for (const std::string& want : c.Lines)
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return Starts(l, want); }))
          << want;
    // This loop is what tests the clean manuals: with no Lines the loop above does nothing, and
    // here nothing can match, so a single printed line fails the row. Warnings count as well as
    // errors.
    for (const std::string& line : lines)
      EXPECT_TRUE(std::any_of(c.Lines.begin(), c.Lines.end(), [&](const std::string& w) { return Starts(line, w); }))
          << "unexpected: " << line;
  }
}

}  // namespace
}  // namespace remont::test
