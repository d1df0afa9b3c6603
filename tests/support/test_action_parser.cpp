/*
 * Checks how an action text is cut at "//" into commands and each command at "*" into a name and
 * arguments. The tables pair a text with the commands it must give, and ExpectParse compares them
 * field by field, in order. Other tests cover texts that give no command, names in Cyrillic, and
 * CommandText, both for indexes outside the list and for rebuilding a command to hand on.
 */
#include <gtest/gtest.h>

#include "support/ActionParser.h"
#include "support/CodePage.h"

namespace remont {
namespace {

// What one command must look like. For "Menu_Show*pop1**btn1//x" Text keeps "pop1**btn1" as
// written, Args holds the two non-empty arguments, Rest is "x", and CommandText is rebuilt as
// "menu_show*pop1*btn1".
struct Parsed {
  std::string Name, Text;
  StringList Args;
  std::string Rest, CommandText;
};

void ExpectParse(const std::string& text, const std::vector<Parsed>& expected) {
  SCOPED_TRACE(text);
  ActionParser parsed(text);
  // The sizes are asserted, not just expected, because the loop indexes Commands by the expected
  // count and would run past a shorter list.
  ASSERT_EQ(parsed.Count, static_cast<int>(expected.size()));
  ASSERT_EQ(parsed.Commands.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const ActionCommand& c = parsed.Commands[i];
    EXPECT_EQ(c.Name, expected[i].Name);
    EXPECT_EQ(c.Text, expected[i].Text);
    EXPECT_EQ(c.Args, expected[i].Args);
    EXPECT_EQ(c.Rest, expected[i].Rest);
    EXPECT_EQ(parsed.CommandText(static_cast<int>(i)), expected[i].CommandText);
  }
}

TEST(ActionParser, TextsWithoutANamedCommandGiveNoCommands) {
  for (const char* text : {"", "//", "////", "*abc", "*a*b", "//*x//", "**"}) {
    SCOPED_TRACE(text);
    ActionParser parsed(text);
    EXPECT_EQ(parsed.Count, 0);
    EXPECT_TRUE(parsed.Commands.empty());
    EXPECT_EQ(parsed.CommandText(0), "");
  }
}

TEST(ActionParser, CommandsNamesArgumentsAndRests) {
  struct Case {
    std::string text;
    std::vector<Parsed> commands;
  } cases[] = {
      {"Menu_Show*pop1**btn1//html_back*html_see",
       {{"menu_show", "pop1**btn1", {"pop1", "btn1"}, "html_back*html_see", "menu_show*pop1*btn1"},
        {"html_back", "html_see", {"html_see"}, "", "html_back*html_see"}}},
      // Names are lower-cased, arguments keep their case.
      {"HTML_LOAD*html_see*Page.HTM",
       {{"html_load", "html_see*Page.HTM", {"html_see", "Page.HTM"}, "", "html_load*html_see*Page.HTM"}}},
      // Empty arguments are dropped from Args but stay in Text.
      {"a*b**c*", {{"a", "b**c*", {"b", "c"}, "", "a*b*c"}}},
      {"nil", {{"nil", "", {}, "", "nil"}}},
      {"go*", {{"go", "", {}, "", "go"}}},
      // Skipped commands still belong to the rest of the ones before them.
      {"//a//*x//b*1//", {{"a", "", {}, "*x//b*1//", "a"}, {"b", "1", {"1"}, "", "b*1"}}},
      // No quoting: two slashes inside an argument start the next command.
      {"shell_open*http://host.ru/a*b",
       {{"shell_open", "http:", {"http:"}, "host.ru/a*b", "shell_open*http:"},
        {"host.ru/a", "b", {"b"}, "", "host.ru/a*b"}}},
      {"a///b", {{"a", "", {}, "/b", "a"}, {"/b", "", {}, "", "/b"}}},
      {"a*1//other*x*y//b*2",
       {{"a", "1", {"1"}, "other*x*y//b*2", "a*1"},
        {"other", "x*y", {"x", "y"}, "b*2", "other*x*y"},
        {"b", "2", {"2"}, "", "b*2"}}},
  };
  for (const auto& c : cases) ExpectParse(c.text, c.commands);
}

// The name is lower-cased as code page bytes, not as UTF-8, while the argument keeps its capital
// letter.
TEST(ActionParser, CyrillicNamesAreLowerCasedByTheCodePage) {
  const std::string upper = Utf8ToAnsi("ПОКАЗ*Страница.HTM").value();
  ExpectParse(upper, {{Utf8ToAnsi("показ").value(),
                       Utf8ToAnsi("Страница.HTM").value(),
                       {Utf8ToAnsi("Страница.HTM").value()},
                       "",
                       Utf8ToAnsi("показ*Страница.HTM").value()}});
}

TEST(ActionParser, HandOverTextRebuildsTheForeignCommandAndWhatFollows) {
  // What the dispatcher hands to the owner: CommandText, then "//" and Rest.
  ActionParser parsed("a*1//Other**x*y//b*2");
  ASSERT_EQ(parsed.Count, 3);
  const ActionCommand& foreign = parsed.Commands[1];
  // "Other**x*y" comes back lower-cased and without its empty argument, and Rest supplies the
  // "b*2" that follows.
  EXPECT_EQ(parsed.CommandText(1) + "//" + foreign.Rest, "other*x*y//b*2");
}

TEST(ActionParser, CommandTextOutsideTheListIsEmpty) {
  ActionParser parsed("a*1");
  EXPECT_EQ(parsed.CommandText(-1), "");
  EXPECT_EQ(parsed.CommandText(1), "");
}

}  // namespace
}  // namespace remont
