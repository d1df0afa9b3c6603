#include "contents/ContentsList.h"

#include <algorithm>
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

}  // namespace

void ReadContentsList(std::string_view text, ContentsFormat format, const std::function<void(ContentsNode&&)>& take) {
  // The last node read at each depth down to the one before. A line is placed against
  // it: deeper than the node before by any amount is one level deeper (so it still
  // gets its node), otherwise its indentation is its depth. The first line is a root
  // whatever its indentation.
  std::vector<int> path;
  int count = 0;
  ForEachLine(text, [&](std::string_view line) {
    const std::size_t indent = Indentation(line);
    ContentsNode node;
    ReadFields(line.substr(indent), format, node);
    node.Depth = static_cast<int>(std::min(indent, path.size()));
    node.Parent = node.Depth == 0 ? -1 : path[static_cast<std::size_t>(node.Depth) - 1];
    path.resize(static_cast<std::size_t>(node.Depth));
    path.push_back(count++);
    take(std::move(node));
  });
}

std::vector<ContentsNode> ParseContentsList(std::string_view text, ContentsFormat format) {
  std::vector<ContentsNode> nodes;
  ReadContentsList(text, format, [&nodes](ContentsNode&& node) { nodes.push_back(std::move(node)); });
  return nodes;
}

}  // namespace remont
