#pragma once
// What a page view needs of a tree it keeps in step with the page shown: both the
// contents tree and the extended tree offer it.
#include <string>

namespace remont {

class PageTree {
 public:
  virtual ~PageTree() = default;
  // The page of the selected node; empty without a selection or a page.
  virtual std::string SelectedPage() const = 0;
  // Selects the node FindByPage gives for page and brings it into view; no node is
  // selected when there is none.
  virtual void SelectPage(const std::string& page) = 0;
};

}  // namespace remont
