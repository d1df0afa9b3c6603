/*
 * Turns the arguments into a CommandLine in one pass from left to right: a word that begins with a
 * dash is an option, the rest is a page name. A fault is noted in Error and the pass goes on, so
 * Help, Page and Error may all be set at once.
 */
#include "shell/CommandLine.h"

#include <algorithm>
#include <string_view>

#include "support/CodePage.h"

namespace remont {
namespace {

// A launcher or a shell may write the page's folders with slashes.
std::string ManualPageName(std::string name) {
  std::replace(name.begin(), name.end(), '/', '\\');
  return name;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-h" || argument == "--help") {
      line.Help = true;
    } else if (argument.starts_with('-')) {
      // A later fault replaces the text of an earlier one.
      line.Error = "unknown option " + std::string(argument);
    } else if (!line.Page.empty()) {
      // The page accepted first stays in Page.
      line.Error = "one page at a time";
    } else if (auto page = Utf8ToAnsi(argument)) {
      line.Page = ManualPageName(*page);
    } else {
      line.Error = "the page name is not in the manual's alphabet: " + std::string(argument);
    }
  }
  return line;
}

std::string CommandLineHelp() {
  return "usage: remont [PAGE]\n"
         "Shows the repair manual beside the program (interface.dat). One copy runs at a time:\n"
         "starting it again brings the running window forward.\n"
         "\n"
         "  PAGE        a page of the manual to open on the viewing screen, as the contents\n"
         "              name it, e.g. html\\intro\\using.htm (slashes do too); a running copy\n"
         "              opens it, else the new one does\n"
         "  -h, --help  this text\n";
}

}  // namespace remont
