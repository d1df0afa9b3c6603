/*
 * Walks each section of known type in a manual's files, splits its keys' values into action texts
 * and those into commands, and reports a command whose first argument names no fitting object.
 * CheckActionObjects does the walk and works out which files share a screen; MissingObject judges
 * one command against kNamedObjects, and the page check calls it too for "$" links. Nothing is
 * kept between calls: findings are only appended to the caller's vector.
 */
#include "ActionObjectCheck.h"

#include <QMetaObject>
#include <algorithm>
#include <array>

#include "controls/Button.h"
#include "controls/CheckTree.h"
#include "controls/ComboBox.h"
#include "controls/ContentsTree.h"
#include "controls/MediaControl.h"
#include "controls/MovieControl.h"
#include "controls/Panel.h"
#include "controls/PopupMenu.h"
#include "controls/Splitter.h"
#include "controls/ToolButton.h"
#include "interpreter/CommandTable.h"
#include "interpreter/ObjectFactory.h"
#include "support/CodePage.h"
#include "views/ImageView.h"
#include "views/PageView.h"
#include "views/TextGrid.h"

namespace remont {
namespace {

// A command, or every command that begins so, and the class of what its first argument
// names; no class for any control.
struct NamedObject {
  const char* Command;
  bool Prefix;
  const QMetaObject* Class;
  const char* What;
};

// The array's size must equal the number of rows: a larger one would leave rows with a null
// Command, which RuleOf would read. No command can match two rows, since "treeex_" does not itself
// begin with "tree_", so the order is free.
const std::array<NamedObject, 17> kNamedObjects{{
    {"click_but", false, &Button::staticMetaObject, "button"},
    {"click_spbut", false, &ToolButton::staticMetaObject, "speed button"},
    {"spbutton_down", false, &ToolButton::staticMetaObject, "speed button"},
    {"sbutton_down", false, &ToolButton::staticMetaObject, "speed button"},
    {"visible", false, nullptr, "control"},
    {"enabled", false, nullptr, "control"},
    {"split_show_or_hide", false, &Splitter::staticMetaObject, "splitter"},
    {"panel_show_or_hide", false, &Panel::staticMetaObject, "panel"},
    {"combo_load", false, &ComboBox::staticMetaObject, "combo box"},
    {"img_", true, &ImageView::staticMetaObject, "image"},
    {"media_", true, &MediaControl::staticMetaObject, "media player"},
    {"flash_", true, &MovieControl::staticMetaObject, "Flash player"},
    {"menu_show", false, &PopupMenu::staticMetaObject, "pop menu"},
    {"html_", true, &PageView::staticMetaObject, "page view"},
    {"grid_print", false, &TextGrid::staticMetaObject, "grid"},
    {"treeex_", true, &CheckTree::staticMetaObject, "extended tree"},
    {"tree_", true, &ContentsTree::staticMetaObject, "contents tree"},
}};

// Compares with case, so the name must come in lower case. "img_" takes any command that begins
// so, while "visible" takes that word alone.
const NamedObject* RuleOf(const std::string& command) {
  for (const NamedObject& rule : kNamedObjects)
    if (rule.Prefix ? command.starts_with(rule.Command) : command == rule.Command) return &rule;
  // Null means that the command's first argument is not checked at all.
  return nullptr;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string TypeOf(const CheckedFile& file, const std::string& section) {
  return AnsiLowerCase(file.Ini.ReadString(section, "type", ""));
}

// A type that is not in the table, or is no control, fits no rule, not even one without a class.
// Where the rule has a class, a class derived from it fits as well.
bool IsA(const std::string& type, const NamedObject& rule) {
  const ObjectType* row = DefaultObjectTypes().Find(type);
  if (!row || row->Kind != MakeKind::Control) return false;
  return !rule.Class || (row->Class && row->Class->inherits(rule.Class));
}

// The files that make one screen's objects: the main window's files share a window.
std::vector<const CheckedFile*> ScreenOf(const CheckedManual& manual, const CheckedFile& file) {
  const StringList& main = manual.Screens.MainWindowFiles;
  // A file outside the main window is a screen by itself. The pointers lead into the manual's own
  // files, so the manual must outlive the result.
  if (std::find(main.begin(), main.end(), file.Name) == main.end()) return {&file};
  std::vector<const CheckedFile*> screen;
  for (const CheckedFile& f : manual.Files)
    if (std::find(main.begin(), main.end(), f.Name) != main.end()) screen.push_back(&f);
  return screen;
}

// The action texts of one key, as the viewer splits them.
StringList ActionsOf(const ObjectType& row, const std::string& key, const std::string& value) {
  // A shortcut's value is "shortcut*action", so only the part after the star is parsed: "F5*nil"
  // gives "nil". The two keys that are no shortcuts give an empty text.
  if (row.Kind == MakeKind::HotKeys) return {key == "type" || key == "master" ? "" : TextAfter(value, "*")};
  switch (row.ValueOf(key)) {
    case KeyValue::Action:
      return {value};
    case KeyValue::Actions: {
      StringList actions;
      // Each pass cuts one item off the front, so "a//b;c" gives "a//b" and "c", and an empty
      // value gives no actions.
      std::string rest = value;
      while (!rest.empty()) actions.push_back(CutToken(rest, ";"));
      return actions;
    }
    default:
      return {};
  }
}

}  // namespace

std::string MissingObject(const std::vector<const CheckedFile*>& screen, const ActionCommand& command) {
  const NamedObject* rule = RuleOf(command.Name);
  if (!rule || command.Args.empty()) return {};
  const std::string& name = command.Args[0];
  if (AnsiLowerCase(name).starts_with("open_file")) return {};
  // One name may have a section in several files of the screen. A single one of the right type is
  // enough; this remembers that only wrong types were met, which changes the message.
  bool named = false;
  for (const CheckedFile* file : screen) {
    if (!file->Ini.SectionExists(name)) continue;
    if (IsA(TypeOf(*file, name), *rule)) return {};
    named = true;
  }
  // With a panel named "ok", click_but*ok gives: "click_but" names "ok", which is no button. With
  // no such section it ends in: no object of this screen.
  const std::string what = Quoted(command.Name) + " names " + Quoted(name) + ", ";
  return what + (named ? "which is no " + std::string(rule->What) : "no object of this screen");
}

void CheckActionObjects(const CheckedManual& manual, std::vector<CheckFinding>& findings) {
  for (const CheckedFile& file : manual.Files) {
    const std::vector<const CheckedFile*> screen = ScreenOf(manual, file);
    for (const std::string& section : file.Sections) {
      const ObjectType* row = DefaultObjectTypes().Find(TypeOf(file, section));
      if (!row) continue;
      for (const std::string& key : file.Ini.ReadSection(section)) {
        // The lower-case copy is for looking up the key's kind; the finding shows the key as the
        // file spells it.
        const std::string k = AnsiLowerCase(key);
        for (const std::string& action : ActionsOf(*row, k, file.Ini.ReadString(section, key, ""))) {
          // What follows a command handed to the window's owner is the owner's.
          for (const ActionCommand& command : ActionParser(action).Commands) {
            // "nil" does not end the walk even if the table lacks it. The break drops the rest of
            // this action text only; the key's next one is still checked.
            if (command.Name != "nil" && !DefaultCommands().Find(command.Name)) break;
            if (std::string miss = MissingObject(screen, command); !miss.empty())
              findings.push_back({file.Name, section, key, true, "command " + miss});
          }
        }
      }
    }
  }
}

}  // namespace remont
