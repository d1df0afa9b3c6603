#pragma once
// Pieces of the logical names pages and links use.
#include <string>
#include <string_view>

namespace remont {

// The folder part with its trailing "\" (or the drive's ":"); empty for a bare name.
std::string FileFolder(std::string_view path);
// From the last "." of the file-name part on, as written; empty without one.
std::string FileExtension(std::string_view path);

struct NameAndFragment {
  std::string Name;
  std::string Fragment;
  bool HasFragment = false;
};
// Split at the first "#".
NameAndFragment SplitFragment(std::string_view target);

// The name with "#" and the fragment when there is one.
std::string WithFragment(const NameAndFragment& parts);

}  // namespace remont
