#pragma once
// Shows no boxes and counts them: for benchmarks and fuzz targets, where a run that hit a
// missing resource can still say so.
#include <string>

#include "support/UserPrompts.h"

namespace remont {

class SilentPrompts : public UserPrompts {
 public:
  std::string AskOpenFile(const std::string&) override { return {}; }
  std::string AskSaveFile(const std::string&, const std::string&) override { return {}; }
  int Messages = 0;

 protected:
  bool PresentMessage(const std::string&, bool) override { return ++Messages, false; }
  bool PresentError(const std::string&, const std::string&, bool) override { return ++Messages, false; }
};

}  // namespace remont
