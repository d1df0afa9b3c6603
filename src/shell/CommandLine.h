#pragma once
// What the program is started with: nothing, a page of the manual to open, or a request
// for the list of options.
#include <string>

namespace remont {

struct CommandLine {
  bool Help = false;
  std::string Page;   // code page 1251, with backslashes as the manual names pages
  std::string Error;  // what was wrong with the line, UTF-8; the run ends with usage
};

CommandLine ParseCommandLine(int argc, char** argv);
// UTF-8, for the terminal.
std::string CommandLineHelp();

}  // namespace remont
