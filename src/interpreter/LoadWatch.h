#pragma once
// A screen built to be checked rather than used: the loader tells the watch of every
// object and key it applies, a fault in one of them is told instead of ending the
// building, and the screen's load action is not run.
#include <string>

namespace remont {

class LoadWatch {
 public:
  virtual ~LoadWatch() = default;
  // What is applied next: an object's key, or the object itself when key is empty.
  virtual void Applying(const std::string& section, const std::string& key) = 0;
  // What was being applied threw; the building goes on with the next one.
  virtual void Failed(const std::string& message) = 0;
  // A key neither the shared keys nor the object's type know: it is ignored.
  virtual void UnknownKey(const std::string& section, const std::string& key) = 0;
};

}  // namespace remont
