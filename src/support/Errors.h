#pragma once
#include <stdexcept>
#include <string>

namespace remont {

// A whole number was expected and the text is not one. The message names the text,
// as the platform's own conversion error does.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const std::string& text)
      : std::runtime_error("'" + text + "' is not a valid integer value"), text_(text) {}
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace remont
