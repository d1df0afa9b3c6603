/*
 * Checks that a diagram line splits at its first "=" into name and value, and that a name seen
 * before, ignoring case, takes the value of its first line.
 */
#include <gtest/gtest.h>

#include "common/Ansi.h"
#include "diagram/DiagramData.h"

namespace remont::test {
namespace {

TEST(DiagramDataTest, EachLineIsABarWithTheValueOfItsNamesFirstLine) {
  struct Case {
    const char* name;
    StringList lines;
    std::vector<std::string> bars;  // name:value
  } cases[] = {
      {"names and values", {"a=3", "b=10"}, {"a:3", "b:10"}},
      {"a name again, in other case, Cyrillic too: the first value",
       {"x=2", "X=4", A("Масло=1"), A("МАСЛО=7")},
       {"x:2", "X:2", A("Масло:1"), A("МАСЛО:1")}},
      {"the value is all after the first \"=\"", {"v=1=2", "=5"}, {"v:1=2", ":5"}},
      {"a line without \"=\" has no value, nor has its name later",
       {"plain", "plain=9", ""},
       {"plain:", "plain:", ":"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> bars;
    // The names keep the case of their own line while the value is the first one's, so "X=4" after
    // "x=2" gives "X:2".
    for (const DiagramLine& line : ReadDiagramLines(c.lines)) bars.push_back(line.Name + ":" + line.Value);
    EXPECT_EQ(bars, c.bars);
  }
}

}  // namespace
}  // namespace remont::test
