#include "controls/ContentsList.h"

#include <cstddef>

#include "support/Text.h"

namespace remont {
namespace {

std::size_t Indentation(std::string_view line) {
  std::size_t n = 0;
  while (n < line.size() && (line[n] == '\t' || line[n] == ' ')) ++n;
  return n;
}

// Splits one line after its indentation into caption, page and picture.
void ReadFields(std::string_view text, ContentsFormat format, ContentsNode& node) {
  std::size_t first = text.find(';');
  node.Caption.assign(text.substr(0, first));
  if (first == std::string_view::npos) return;
  std::string_view rest = text.substr(first + 1);
  if (format == ContentsFormat::TreeEx) {
    node.Page.assign(rest);
    return;
  }
  std::size_t second = rest.find(';');
  node.Page = Trim(rest.substr(0, second));
  if (second != std::string_view::npos) node.Picture.assign(rest.substr(second + 1));
}

// Depth and parent by comparing the line's indentation with the node before. A line
// more than one level deeper is taken as one level deeper, so it still gets its node.
void Place(std::vector<ContentsNode>& nodes, std::size_t indent, ContentsNode& node) {
  if (nodes.empty()) return;  // the first line is a root whatever its indentation
  const int before = static_cast<int>(nodes.size()) - 1;
  const ContentsNode& prev = nodes.back();
  if (indent > static_cast<std::size_t>(prev.Depth)) {
    node.Depth = prev.Depth + 1;
    node.Parent = before;
    return;
  }
  node.Depth = static_cast<int>(indent);
  int parent = prev.Parent;  // depths along a node's ancestors fall by one each step
  for (int depth = prev.Depth; depth > node.Depth; --depth)
    parent = nodes[static_cast<std::size_t>(parent)].Parent;
  node.Parent = parent;
}

}  // namespace

std::vector<ContentsNode> ParseContentsList(std::string_view text, ContentsFormat format) {
  const std::vector<std::string_view> lines = SplitLineViews(text);
  std::vector<ContentsNode> nodes;
  nodes.reserve(lines.size());
  for (std::string_view line : lines) {
    std::size_t indent = Indentation(line);
    ContentsNode node;
    ReadFields(line.substr(indent), format, node);
    Place(nodes, indent, node);
    nodes.push_back(std::move(node));
  }
  return nodes;
}

}  // namespace remont
