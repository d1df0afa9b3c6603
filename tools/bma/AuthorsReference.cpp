#include "AuthorsReference.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "interpreter/PropertySetter.h"

namespace remont {
namespace {

std::string Code(std::string_view name) { return "`" + std::string(name) + "`"; }

// What a key's value names, as an author reads it; nothing for a plain value.
std::string_view ValueText(KeyValue value) {
  switch (value) {
    case KeyValue::Plain:
      return {};
    case KeyValue::Action:
      return "an action string or template";
    case KeyValue::Actions:
      return "action strings separated by `;`, one per item";
    case KeyValue::ShortCuts:
      return "shortcut texts separated by `;`, one per item";
    case KeyValue::ContentsList:
      return "a contents list; the pages and pictures it names must be in the manual";
    case KeyValue::ControlNames:
      return "names of controls of the screen, looked up when used";
    case KeyValue::HistoryTarget:
      return "a page view or contents tree, looked up each time the menu opens";
  }
  return {};
}

// What an object of the type is, and whether the keys every object takes reach it.
std::string KindText(const ObjectType& type, bool& commonKeys) {
  commonKeys = false;
  switch (type.Kind) {
    case MakeKind::Window:
      commonKeys = true;
      return "The window itself: its keys set the window.";
    case MakeKind::HotKeys:
      return "Window shortcuts: every key but `type` is one, its value `shortcut*action`.";
    case MakeKind::Nothing:
      return "Accepted; nothing is made.";
    case MakeKind::Control:
      break;
  }
  std::string text = "A control";
  if (type.OwnedByWindow) text += ", owned by the window";
  if (type.Container) text += ", made to hold the objects whose `master` it is";
  text += ".";
  if (type.ApplyKeys)
    commonKeys = true;
  else
    text += " It reads its own section; the keys every object takes do not reach it.";
  return text;
}

void WriteType(std::ostringstream& out, const ObjectType& type) {
  bool commonKeys = false;
  out << "### " << type.Keyword << "\n\n" << KindText(type, commonKeys);
  if (commonKeys) out << " Takes the keys every object takes.";
  out << "\n\n";
  std::set<std::string_view> listed;
  for (const KeyValueRow& row : type.SetKey.Values) {
    // A branch tests its own key before a shared one of the same name.
    if (!listed.insert(row.Key).second) continue;
    out << "- " << Code(row.Key);
    if (const std::string_view text = ValueText(row.Value); !text.empty()) out << ": " << text;
    out << '\n';
  }
  if (!listed.empty()) out << '\n';
}

void WriteNames(std::ostringstream& out, std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (const std::string& name : names) out << "- " << Code(name) << '\n';
  out << '\n';
}

}  // namespace

std::string AuthorsReference(const ObjectTypeTable& types, const CommandTable& commands, const FixedScreens& screens) {
  std::ostringstream out;
  out << "# Authors' reference\n\n"
         "<!-- Written by `bma keys` from the viewer's own tables; do not edit. After a table\n"
         "changes: build/ci/tools/bma/bma keys > docs/authors-reference.md -->\n\n"
         "Every object type a structure file can name, the keys each type takes, and every\n"
         "command an action can run, as the viewer knows them. Keys, types and commands are\n"
         "lower case; the viewer ignores their case.\n\n"
         "## Object types\n\n"
         "Each section of a structure file is one object: `type` names its type, `master`\n"
         "the object it is made inside. Keys every object takes:";
  const std::vector<std::string_view> common = CommonKeyNames();
  for (std::size_t i = 0; i < common.size(); ++i) out << (i == 0 ? " " : ", ") << Code(common[i]);
  out << ".\n\nThe types, in the order the viewer tests them:\n\n";
  for (const ObjectType& type : types) WriteType(out, type);

  out << "## Commands\n\n"
         "An action string is commands separated by `//`, each with its arguments after `*`.\n"
         "The commands every screen runs:\n\n";
  WriteNames(out, commands.Names());
  out << "A command the screens do not know goes to the window's owner. The program's own windows,\n"
         "by the structure file they load, know these besides:\n\n";
  for (const auto& [file, names] : screens.OwnerCommandNames) {
    out << "### " << file << "\n\n";
    WriteNames(out, names);
  }
  out << "The main window loads";
  for (std::size_t i = 0; i < screens.MainWindowFiles.size(); ++i)
    out << (i == 0                                    ? " "
            : i + 1 == screens.MainWindowFiles.size() ? " and "
                                                      : ", ")
        << Code(screens.MainWindowFiles[i]);
  out << ", one page each.\n";
  return out.str();
}

}  // namespace remont
