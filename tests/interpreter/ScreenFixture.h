/*
 * Turns structure text into a loaded screen: Archive packs and opens the files, Screen makes an
 * interpreter over them, and Load does both for a single text and then loads it. What the screen
 * says is recorded in Prompts and read back through Notes and Errors, and the keys given to the
 * test controls go to KeyLog. Screens run on the fixture's window unless a test passes its own.
 */
#pragma once
// A window, an archive built from a few structure files, and the services an
// interpreter is given, for tests that build real screens.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "archive/ArchiveReader.h"
#include "archive/DatWriter.h"
#include "archive/ResourceLoader.h"
#include "common/TestFolder.h"
#include "controls/ControlPlacement.h"
#include "controls/SkinnedWindow.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/ObjectFactory.h"
#include "interpreter/PropertySetter.h"
#include "interpreter/ScreenInterpreter.h"
#include "platform/CursorTable.h"
#include "platform/QtText.h"
#include "platform/SettingsStore.h"
#include "support/CodePage.h"
#include "support/RecordingPrompts.h"

namespace remont::test {

inline std::string Ansi(const char* utf8) { return Utf8ToAnsi(utf8).value(); }

// A plain control and a container that takes "anchor" and logs the keys it is given.
inline std::vector<std::string>& KeyLog() {
  // One log serves the whole process, so it outlives a test and has to be emptied before the next.
  static std::vector<std::string> log;
  return log;
}

inline bool TestKey(PropertyTarget& t, const std::string& key, const std::string& value) {
  // The key is logged before it is applied, as "name.key=value", so the log keeps the order in
  // which keys arrive.
  KeyLog().push_back(ToAnsi(t.Control->objectName()) + "." + key + "=" + value);
  if (key == "anchor") t.Anchor(value);
  if (key == "size") t.Control->resize(t.Int(StarField(value, 1)), t.Int(StarField(value, 2)));
  return true;
}

inline ObjectTypeTable TestTypes() {
  // The default types stay in the table, so a structure may mix them with box and leaf.
  ObjectTypeTable types = DefaultObjectTypes();
  ObjectType box = TypeRow("box");
  box.Create = [](ScreenInterpreter&, QWidget* parent) { return new QWidget(parent); };
  box.List = ObjectList::Panel;
  box.Container = true;
  box.Centrable = true;
  box.SetKey = TestKey;
  types.Add(box);
  ObjectType leaf = TypeRow("leaf");
  leaf.Create = [](ScreenInterpreter&, QWidget* parent) { return new QWidget(parent); };
  leaf.List = ObjectList::Button;
  leaf.DefaultTheme = true;
  leaf.SetKey = TestKey;
  types.Add(leaf);
  return types;
}

class ScreenFixture : public ::testing::Test {
 protected:
  // Settings are kept in a temporary directory, apart from those of the user.
  ScreenFixture() : Settings(SettingsDir.path()), Context{Loader, Prompts, Settings, Cursors, Types} {
    KeyLog().clear();
  }

  // Structure files given as UTF-8 text, stored in code page 1251.
  void Archive(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<ArchiveItem> items;
    for (const auto& [name, text] : files) items.push_back({name, Ansi(text.c_str()), 0});
    std::string path = Folder.Write("interface.dat", BuildArchive(items));
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(Pack.OpenArchive(path));
  }

  std::unique_ptr<ScreenInterpreter> Screen(const std::string& structName, SkinnedWindow* window = nullptr) {
    // The structure is not loaded yet; the caller does that with LoadStructure.
    return std::make_unique<ScreenInterpreter>(window ? window : &Window, structName, Context);
  }

  std::unique_ptr<ScreenInterpreter> Load(const std::string& text, SkinnedWindow* window = nullptr) {
    // The counter gives each loaded text its own name. The archive is written anew with that one
    // file, so files of earlier calls are no longer in it.
    std::string name = "struct" + std::to_string(++Files) + ".txt";
    Archive({{name, text}});
    auto s = Screen(name, window);
    s->LoadStructure();
    return s;
  }

  static std::vector<std::string> Names(const NamedObjects& list) {
    std::vector<std::string> names;
    for (QObject* o : list.Controls()) names.push_back(ToAnsi(o->objectName()));
    return names;
  }

  QWidget* Control(ScreenInterpreter& s, const char* name) {
    // Names are compared with case, and the first match wins. The cast is unchecked, so the name
    // must belong to a widget.
    for (QObject* o : s.Objects().All().Controls())
      if (o->objectName() == name) return static_cast<QWidget*>(o);
    return nullptr;
  }

  // The passing notes given so far, UTF-8.
  std::vector<std::string> Notes() const {
    std::vector<std::string> texts;
    for (const auto& shown : Prompts.Log)
      if (shown.Kind == "note") texts.push_back(AnsiToUtf8(shown.Text));
    return texts;
  }
  // Title and text stay in the code page, unlike those of Notes, so Cyrillic is compared through
  // Ansi.
  std::vector<std::string> Errors() const {
    std::vector<std::string> texts;
    for (const auto& shown : Prompts.Log)
      if (shown.Kind == "error") texts.push_back(shown.Title + "|" + shown.Text);
    return texts;
  }

  // Members are built in this order, and Context takes several of those above it, so it has to
  // stay below them.
  TestFolder Folder;
  QTemporaryDir SettingsDir;
  RecordingPrompts Prompts;
  ArchiveReader Pack{Prompts};
  ResourceLoader Loader{Pack, Prompts};
  QtSettingsStore Settings;
  CursorTable Cursors;
  ObjectTypeTable Types = TestTypes();
  InterpreterContext Context;
  SkinnedWindow Window;
  int Files = 0;
};

}  // namespace remont::test
