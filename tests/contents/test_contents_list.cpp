/*
 * Checks how ParseContentsList turns indented lines into a flat list of nodes, in two formats that
 * differ in how the fields are split. Each case pairs a text with the full list expected, and
 * ExpectNodes parses the text and compares node by node. The tree lives in Depth and Parent, where
 * Parent is the index of an earlier node in the same list, or -1 for a root.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "contents/ContentsList.h"

namespace remont {
namespace {

struct Case {
  const char* name;
  std::string text;
  ContentsFormat format;
  std::vector<ContentsNode> nodes;
};

void ExpectNodes(const Case& c) {
  SCOPED_TRACE(c.name);
  auto nodes = ParseContentsList(c.text, c.format);
  // The loop indexes both lists by the same i, so a differing count has to end the check here.
  ASSERT_EQ(nodes.size(), c.nodes.size());
  auto fields = [](const ContentsNode& n) { return std::tie(n.Caption, n.Page, n.Picture, n.Depth, n.Parent); };
  for (size_t i = 0; i < nodes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fields(nodes[i]), fields(c.nodes[i]));
  }
}

constexpr auto kTree = ContentsFormat::Tree;
constexpr auto kTreeEx = ContentsFormat::TreeEx;

// Indentation is compared with the depth the previous node was given, not with its indentation. In
// "A\n\t\t\tB\n\t\tC\n\tD", B is indented three but placed at 1; C's two is deeper than 1, so it
// goes to 2 under B; D's one climbs back to 1 under A.
TEST(ContentsList, PlacementByDepth) {
  const Case cases[] = {
      {"four lines: two roots, a child, a grandchild with picture",
       "Engine\n\tPistons;pistons.htm\n\t\tRings;rings.htm;rings.bmp\nBrakes;brakes.htm",
       kTree,
       {{"Engine", "", "", 0, -1},
        {"Pistons", "pistons.htm", "", 1, 0},
        {"Rings", "rings.htm", "rings.bmp", 2, 1},
        {"Brakes", "brakes.htm", "", 0, -1}}},
      {"a first line indented two levels is a root; depth is the node's, not the indentation",
       "\t\tA\n\tB\n\tC\nD",
       kTree,
       {{"A", "", "", 0, -1}, {"B", "", "", 1, 0}, {"C", "", "", 1, 0}, {"D", "", "", 0, -1}}},
      {"two levels deeper is taken as one level deeper",
       "A\n\t\tB;b.htm;b.jpg\n\tC",
       kTree,
       {{"A", "", "", 0, -1}, {"B", "b.htm", "b.jpg", 1, 0}, {"C", "", "", 1, 0}}},
      {"after a jump the next lines compare with the placed depth",
       "A\n\t\t\tB\n\t\tC\n\tD",
       kTree,
       {{"A", "", "", 0, -1}, {"B", "", "", 1, 0}, {"C", "", "", 2, 1}, {"D", "", "", 1, 0}}},
      {"shallower climbs to the ancestor one level up",
       "A\n\tB\n\t\tC\n\t\t\tD\n\tE\n\t\tF\nG",
       kTree,
       {{"A", "", "", 0, -1},
        {"B", "", "", 1, 0},
        {"C", "", "", 2, 1},
        {"D", "", "", 3, 2},
        {"E", "", "", 1, 0},
        {"F", "", "", 2, 4},
        {"G", "", "", 0, -1}}},
      {"spaces and tabs each count one level",
       "A\n B\n \tC\n\t D",
       kTree,
       {{"A", "", "", 0, -1}, {"B", "", "", 1, 0}, {"C", "", "", 2, 1}, {"D", "", "", 2, 1}}},
      {"every line makes a node, empty and blank ones too; a final break opens no line",
       "A\r\n\r\n\tB\r\t\t\nC\n",
       kTree,
       {{"A", "", "", 0, -1}, {"", "", "", 0, -1}, {"B", "", "", 1, 1}, {"", "", "", 2, 2}, {"C", "", "", 0, -1}}},
  };
  for (const auto& c : cases) ExpectNodes(c);
}

// Leading blanks are indentation and so leave the caption, while trailing ones stay. For "B;b;c"
// tree_ex gives the page "b;c", where tree gives page "b" and picture "c".
TEST(ContentsList, FieldsOfTheTwoFormats) {
  const Case cases[] = {
      {"tree: caption as written, page trimmed, picture keeps further semicolons",
       " Cap \t; page.htm \t;pic;x.jpg ",
       kTree,
       {{"Cap \t", "page.htm", "pic;x.jpg ", 0, -1}}},
      {"tree: control characters are trimmed off the page", "A;\x01p.htm\x1f", kTree, {{"A", "p.htm", "", 0, -1}}},
      {"tree: no semicolon, no page", "Only a caption", kTree, {{"Only a caption", "", "", 0, -1}}},
      {"tree: empty caption and blank page", ";  ;", kTree, {{"", "", "", 0, -1}}},
      {"tree_ex: the page is everything after the first semicolon, untrimmed",
       "Cap ; page.htm ;pic;x.jpg ",
       kTreeEx,
       {{"Cap ", " page.htm ;pic;x.jpg ", "", 0, -1}}},
      {"tree_ex: no semicolon, no page", "Cap", kTreeEx, {{"Cap", "", "", 0, -1}}},
      {"tree_ex: placement as in the tree",
       "A;a\n\t\tB;b;c\n\tC;",
       kTreeEx,
       {{"A", "a", "", 0, -1}, {"B", "b;c", "", 1, 0}, {"C", "", "", 1, 0}}},
  };
  for (const auto& c : cases) ExpectNodes(c);
}

// An empty line within a text makes a node, but a text with no characters holds no line at all.
TEST(ContentsList, EmptyTextGivesNoNodes) {
  EXPECT_TRUE(ParseContentsList("", kTree).empty());
  EXPECT_TRUE(ParseContentsList("", kTreeEx).empty());
}

}  // namespace
}  // namespace remont
