/*
 * Cuts names and link targets by searching the text alone, without touching any file.
 */
#include "pages/PageNames.h"

namespace remont {

std::string FileFolder(std::string_view path) {
  const std::size_t pos = path.find_last_of("\\:");
  return pos == std::string_view::npos ? std::string() : std::string(path.substr(0, pos + 1));
}

std::string FileExtension(std::string_view path) {
  // Looking for separators too keeps a folder's dot out: "a.b\page" has no extension.
  const std::size_t pos = path.find_last_of(".\\:");
  return pos == std::string_view::npos || path[pos] != '.' ? std::string() : std::string(path.substr(pos));
}

NameAndFragment SplitFragment(std::string_view target) {
  const std::size_t hash = target.find('#');
  if (hash == std::string_view::npos) return {std::string(target), {}, false};
  // The flag tells "page#" from "page", so WithFragment restores either exactly.
  return {std::string(target.substr(0, hash)), std::string(target.substr(hash + 1)), true};
}

std::string WithFragment(const NameAndFragment& parts) {
  return parts.HasFragment ? parts.Name + "#" + parts.Fragment : parts.Name;
}

}  // namespace remont
