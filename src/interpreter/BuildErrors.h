#pragma once
// Errors that end the building of a structure file, like a conversion error: the
// controls made so far stay and the caller of LoadStructure shows the message.
#include <stdexcept>

namespace remont {

// A section name that cannot be a control's name, or one its owner already has.
class ComponentNameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file a key names (icon, splash picture) cannot be read.
class FileOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace remont
