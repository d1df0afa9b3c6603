// Action strings come from structure files, pages and movies: any text must parse.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "support/ActionParser.h"
#include "support/CodePage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  remont::ActionParser parsed(text);
  Check(parsed.Count == static_cast<int>(parsed.Commands.size()));
  for (int i = 0; i < parsed.Count; ++i) {
    const remont::ActionCommand& c = parsed.Commands[static_cast<std::size_t>(i)];
    Check(!c.Name.empty() && c.Name.find('*') == std::string::npos && c.Name.find("//") == std::string::npos);
    // Lower-casing the name a second time must change nothing.
    Check(c.Name == remont::AnsiLowerCase(c.Name));
    Check(c.Text.find("//") == std::string::npos);
    // The name is not empty and takes at least a byte of the input, so Rest must be strictly
    // shorter than the whole text.
    Check(c.Rest.size() < text.size());
    for (const auto& arg : c.Args) Check(!arg.empty() && arg.find('*') == std::string::npos);
    std::string commandText = parsed.CommandText(i);
    // The command's text must open with the name in its lower-case form; the size is compared
    // first.
    Check(commandText.size() >= c.Name.size() && commandText.compare(0, c.Name.size(), c.Name) == 0);
  }
  // The index one past the last must give empty text. With no commands this asks for index 0.
  Check(parsed.CommandText(parsed.Count).empty());
  return 0;
}
