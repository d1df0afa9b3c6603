#pragma once
// Contents lists of the two trees as plain records: one node per line, depth by
// indentation, fields separated by ";". The trees only place these nodes.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace remont {

enum class ContentsFormat {
  Tree,    // caption;page;picture, the page trimmed
  TreeEx,  // caption;page, the page as written up to the end of the line
};

struct ContentsNode {
  std::string Caption;
  std::string Page;
  std::string Picture;
  int Depth = 0;    // depth in the tree, 0 for a root node
  int Parent = -1;  // index of the parent node, -1 for a root node
};

// Hands each node to take as soon as its line is read, in the order of the list, so a
// reader that keeps the nodes its own way needs no list of them first.
void ReadContentsList(std::string_view text, ContentsFormat format, const std::function<void(ContentsNode&&)>& take);
std::vector<ContentsNode> ParseContentsList(std::string_view text, ContentsFormat format);

}  // namespace remont
