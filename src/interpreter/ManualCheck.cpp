// Each structure file is built on a window of its own, except the files the main window
// carries together, with a watch on the loader: every box the viewer would show becomes a
// finding of the object and key being applied. What the viewer passes over in silence
// (objects never made, keys no type knows, commands nobody runs, missing pages) is found
// from the same tables the viewer runs on.
#include "interpreter/ManualCheck.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <set>

#include "archive/ArchiveMessages.h"
#include "archive/ArchiveReader.h"
#include "archive/ResourceLoader.h"
#include "contents/ContentsList.h"
#include "controls/CheckBox.h"
#include "controls/CheckTree.h"
#include "controls/ContentsTree.h"
#include "controls/ShortCut.h"
#include "controls/SkinnedWindow.h"
#include "ini/IniReader.h"
#include "interpreter/CommandMessages.h"
#include "interpreter/CommandTable.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/InterpreterMessages.h"
#include "interpreter/LoadWatch.h"
#include "interpreter/ObjectFactory.h"
#include "interpreter/ScreenFitCheck.h"
#include "interpreter/ScreenInterpreter.h"
#include "platform/CursorTable.h"
#include "platform/SettingsStore.h"
#include "support/ActionParser.h"
#include "support/CodePage.h"
#include "support/UserPrompts.h"
#include "views/PageView.h"

namespace remont {
namespace {

constexpr const char* kSearchIndex = "file.ind";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Settings are read as empty and written nowhere.
class NoSettings : public SettingsStore {
 public:
  std::optional<std::string> Read(const std::string&, const std::string&) const override { return std::nullopt; }
  bool Apply(const std::string&, const std::vector<SettingsChange>&) override { return true; }
};

// Boxes and faults, kept for what is being applied when they come.
class Recorder : public UserPrompts, public LoadWatch {
 public:
  explicit Recorder(std::vector<CheckFinding>& findings) : Findings(findings) {}
  void Start(const std::string& file) {
    File = file;
    Section.clear();
    Key.clear();
  }
  void Add(bool error, const std::string& message) { Findings.push_back({File, Section, Key, error, message}); }

  void Applying(const std::string& section, const std::string& key) override {
    Section = section;
    Key = key;
  }
  void Failed(const std::string& message) override { Add(true, message); }
  void UnknownKey(const std::string& section, const std::string& key) override {
    Findings.push_back({File, section, key, false, "no such key for this type; ignored"});
  }

  std::string AskOpenFile(const std::string&) override { return {}; }
  std::string AskSaveFile(const std::string&, const std::string&) override { return {}; }

 protected:
  bool PresentMessage(const std::string& text, bool) override {
    Add(true, text);
    return false;
  }
  bool PresentError(const std::string&, const std::string& text, bool) override {
    Add(true, text);
    return false;
  }

 private:
  std::vector<CheckFinding>& Findings;
  std::string File, Section, Key;
};

using StructureFile = CheckedFile;

std::string TypeOf(const StructureFile& f, const std::string& section) {
  return AnsiLowerCase(f.Ini.ReadString(section, "type", ""));
}

// The loader's creation order of one file, and why the others are never made.
class CreationOrder {
 public:
  explicit CreationOrder(const StructureFile& f) : File(f) {
    std::string form;
    for (const std::string& s : f.Sections)
      if (TypeOf(f, s) == "form") Take(s), form = AnsiLowerCase(s);
    for (const std::string& s : f.Sections)
      if (TypeOf(f, s) == "pop_menu") Take(s);
    for (const std::string& s : f.Sections) {
      const std::string master = f.Ini.ReadString(s, "master", "");
      if (!Made(s) && (master.empty() || AnsiLowerCase(master) == form)) TakeWithChildren(s);
    }
  }
  bool Made(const std::string& section) const { return Index(section) >= 0; }
  // Position in the order, -1 when never made.
  int Index(const std::string& section) const {
    const auto it = Order.find(AnsiLowerCase(section));
    return it == Order.end() ? -1 : it->second;
  }
  std::string WhyNotMade(const std::string& section) const {
    const std::string master = File.Ini.ReadString(section, "master", "");
    if (SameText(master, section)) return "the object is its own master; never made";
    if (!File.Ini.SectionExists(master)) return "master " + Quoted(master) + " does not exist; never made";
    const ObjectType* row = DefaultObjectTypes().Find(TypeOf(File, master));
    if (!row || !row->Container)
      return "master " + Quoted(master) + " is of type " + Quoted(TypeOf(File, master)) +
             ", which holds nothing; never made";
    return "master " + Quoted(master) + " is never made; neither is this";
  }

 private:
  void Take(const std::string& s) { Order.emplace(AnsiLowerCase(s), static_cast<int>(Order.size())); }
  void TakeWithChildren(const std::string& s) {
    Take(s);
    const ObjectType* row = DefaultObjectTypes().Find(TypeOf(File, s));
    if (!row || !row->Container) return;
    for (const std::string& child : File.Sections)
      if (!Made(child) && SameText(File.Ini.ReadString(child, "master", ""), s)) TakeWithChildren(child);
  }
  const StructureFile& File;
  std::map<std::string, int> Order;
};

// Why a key's lookup found nothing: what the name stands for in the file, if anything.
std::string LookupMiss(const StructureFile& f, const CreationOrder& order, const std::string& section,
                       const std::string& name) {
  if (!f.Ini.SectionExists(name)) return "no object is named " + Quoted(name);
  if (order.Index(name) > order.Index(section)) return Quoted(name) + " is made after this object";
  return Quoted(name) + " is of type " + Quoted(TypeOf(f, name));
}

bool IsOfClass(const std::string& type, const QMetaObject& cls) {
  const ObjectType* row = DefaultObjectTypes().Find(type);
  return row && row->Class && row->Class->inherits(&cls);
}

class FileCheck {
 public:
  FileCheck(const StructureFile& file, ResourceLoader& loader, const StringList& owner,
            std::vector<CheckFinding>& findings)
      : File(file), Order(file), Loader(loader), Owner(owner), Findings(findings) {}

  void Run(std::size_t firstOwn) {
    ExplainMisses(firstOwn);
    for (const std::string& s : File.Sections) CheckSection(s);
  }

 private:
  void Add(const std::string& section, const std::string& key, bool error, const std::string& message) {
    Findings.push_back({File.Name, section, key, error, message});
  }

  // The lookups' own messages get the reason told beside them.
  void ExplainMisses(std::size_t from) {
    for (std::size_t i = from; i < Findings.size(); ++i) {
      CheckFinding& f = Findings[i];
      if (f.Key.empty()) continue;
      const std::string value = File.Ini.ReadString(f.Section, f.Key, "");
      for (const std::string& name : {value, StarField(value, 1)})
        if (f.Message == messages::ComponentNotFound(name) || f.Message == messages::ControlNotFound(name)) {
          f.Message += " (" + LookupMiss(File, Order, f.Section, name) + ")";
          break;
        }
    }
  }

  void CheckSection(const std::string& s) {
    const std::string type = TypeOf(File, s);
    const ObjectType* row = DefaultObjectTypes().Find(type);
    if (!row) return;  // the factory reports it
    if (!Order.Made(s)) Add(s, "", false, Order.WhyNotMade(s));
    for (const std::string& key : File.Ini.ReadSection(s)) {
      const std::string k = AnsiLowerCase(key), value = File.Ini.ReadString(s, key, "");
      // A hot key's master places it like any object; that the viewer also registers it
      // as a shortcut that never fires harms nothing.
      if (row->Kind == MakeKind::HotKeys && k != "type" && k != "master")
        CheckHotKey(s, key, value);
      else
        CheckValue(s, key, value, row->ValueOf(k), *row);
    }
    // The viewer tells it only once a favourite is added, long after loading.
    if (row->List == ObjectList::PopMenu && ParseBool(File.Ini.ReadString(s, "favorite", ""), false) &&
        !File.Ini.ValueExists(s, "glob_action"))
      Add(s, "favorite", true, messages::NoGlobAction(s));
  }

  void CheckValue(const std::string& s, const std::string& key, const std::string& value, KeyValue kind,
                  const ObjectType& row) {
    switch (kind) {
      case KeyValue::Plain:
        return;
      case KeyValue::Action:
        return Action(s, key, value);
      case KeyValue::Actions:
        return CheckEach(s, key, value, &FileCheck::Action);
      case KeyValue::ShortCuts:
        return CheckEach(s, key, value, &FileCheck::ShortCut);
      case KeyValue::ContentsList:
        return ContentsPages(s, key, value, row.Class && row.Class->inherits(&CheckTree::staticMetaObject));
      case KeyValue::ControlNames:
        return EnabledControls(s, key, value);
      case KeyValue::HistoryTarget:
        return HistoryTarget(s, key, value);
    }
  }

  // Looked up at a click, when every object of the screen is there; split as the box does.
  void EnabledControls(const std::string& s, const std::string& key, const std::string& value) {
    CheckBox box(nullptr);
    box.AddEnableNames(value);
    for (const std::string& name : box.EnableNames) {
      const ObjectType* row = DefaultObjectTypes().Find(TypeOf(File, name));
      if (!Order.Made(name) || !row || row->Kind != MakeKind::Control)
        Add(s, key, true, messages::ControlNotFound(name) + " (no control named " + Quoted(name) + " is made)");
    }
  }

  // Looked up, quietly, each time the menu opens: a page view or a contents tree.
  void HistoryTarget(const std::string& s, const std::string& key, const std::string& name) {
    const std::string type = TypeOf(File, name);
    if (Order.Made(name) &&
        (IsOfClass(type, PageView::staticMetaObject) || IsOfClass(type, ContentsTree::staticMetaObject)))
      return;
    Add(s, key, true, Quoted(name) + " names no page view or contents tree made on this screen; the menu stays empty");
  }

  // The tree's own box for a picture it could not load says less than the line for it.
  void Forget(const std::string& s, const std::string& key, const std::string& message) {
    std::erase_if(Findings, [&](const CheckFinding& f) {
      return f.File == File.Name && f.Section == s && f.Key == key && f.Message == message;
    });
  }

  void CheckEach(const std::string& s, const std::string& key, std::string values,
                 void (FileCheck::*check)(const std::string&, const std::string&, const std::string&)) {
    while (!values.empty()) {
      const std::string one = CutToken(values, ";");
      if (!one.empty()) (this->*check)(s, key, one);
    }
  }

  void CheckHotKey(const std::string& s, const std::string& key, const std::string& value) {
    std::string rest = value;
    ShortCut(s, key, CutToken(rest, "*"));
    Action(s, key, rest);
  }

  void ShortCut(const std::string& s, const std::string& key, const std::string& text) {
    if (TextToShortCut(text) == 0) Add(s, key, true, Quoted(text) + " is no shortcut");
  }

  // Commands run in turn until one is handed to the owner: what follows is the owner's.
  void Action(const std::string& s, const std::string& key, const std::string& text) {
    ActionParser commands(text);
    for (const ActionCommand& c : commands.Commands) {
      if (c.Name == "nil" || DefaultCommands().Find(c.Name)) continue;
      if (std::find(Owner.begin(), Owner.end(), c.Name) == Owner.end())
        Add(s, key, true, "command " + Quoted(c.Name) + " is known neither to the dispatcher nor to this window");
      return;
    }
  }

  void ContentsPages(const std::string& s, const std::string& key, const std::string& list, bool extended) {
    std::string text;
    if (!Loader.TryLoadResource(text, list)) return;  // the tree itself reports it
    std::set<std::string> told;
    ReadContentsList(text, extended ? ContentsFormat::TreeEx : ContentsFormat::Tree, [&](ContentsNode&& node) {
      for (const std::string& name : {node.Page, node.Picture})
        if (!name.empty() && told.insert(name).second && !Loader.ResourceExists(name)) {
          Forget(s, key, NotFoundText(name));
          Add(s, key, true, Quoted(list) + " names " + Quoted(name) + ", which is neither in the archive nor on disk");
        }
    });
  }

  const StructureFile& File;
  CreationOrder Order;
  ResourceLoader& Loader;
  const StringList& Owner;
  std::vector<CheckFinding>& Findings;
};

std::string FormSection(const StructureFile& f) {
  for (const std::string& s : f.Sections)
    if (TypeOf(f, s) == "form") return s;
  return {};
}

// The size the form's keys give its window; invalid when a key is missing or no number
// (the loader reports that).
QSize FormSize(const StructureFile& f, const std::string& form) {
  try {
    return {StrToInt(f.Ini.ReadString(form, "width", "")), StrToInt(f.Ini.ReadString(form, "height", ""))};
  } catch (const std::exception&) {
    return {};
  }
}

bool IsStructureFile(const IniReader& ini) {
  for (const std::string& s : ini.ReadSections())
    if (ini.ValueExists(s, "type")) return true;
  return false;
}

// A message of several lines becomes one, its line breaks single spaces.
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    const bool blank = c == '\r' || c == '\n' || c == ' ';
    if (blank && (line.empty() || line.back() == ' ')) continue;
    line += blank ? ' ' : c;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

std::string FormatFinding(const CheckFinding& f) {
  std::string line = f.File + ":";
  if (!f.Section.empty()) line += " [" + f.Section + "]";
  if (!f.Key.empty()) line += " " + f.Key;
  if (!f.Section.empty() || !f.Key.empty()) line += ":";
  return line + (f.Error ? " error: " : " warning: ") + OneLine(f.Message);
}

ManualCheck::ManualCheck(ArchiveReader& pack, FixedScreens screens) : Pack(pack), Screens(std::move(screens)) {}

std::vector<CheckFinding> ManualCheck::Run() {
  std::vector<CheckFinding> findings;
  Recorder recorder(findings);
  ResourceLoader loader(Pack, recorder);
  NoSettings settings;
  CursorTable cursors;
  InterpreterContext context{loader, recorder, settings, cursors, DefaultObjectTypes()};

  std::vector<StructureFile> files;
  // Entry by entry from the directory, as the viewer reads it: records of every entry at
  // once would take many times the directory's size.
  for (int i = 0; i < Pack.EntryCount; ++i) {
    const std::string name(Pack.Entry(i).Name);
    if (AnsiLowerCase(name) != name) {
      findings.push_back({name, "", "", true, "the name is not lower case: the viewer never finds it"});
      continue;
    }
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".txt") != 0) continue;
    std::string text;
    if (!loader.TryLoadResource(text, name)) continue;
    IniReader ini(name, text);
    if (IsStructureFile(ini)) files.push_back({name, ini, ini.ReadSections()});
  }
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });

  // The main window's files share one window, so their window-owned names meet there.
  SkinnedWindow mainWindow;
  std::vector<std::unique_ptr<ScreenInterpreter>> mainScreens;
  for (const StructureFile& file : files) {
    const StringList& mainFiles = Screens.MainWindowFiles;
    const bool onMain = std::find(mainFiles.begin(), mainFiles.end(), file.Name) != mainFiles.end();
    std::unique_ptr<SkinnedWindow> own = onMain ? nullptr : std::make_unique<SkinnedWindow>();
    const std::size_t first = findings.size();
    recorder.Start(file.Name);
    auto screen = std::make_unique<ScreenInterpreter>(onMain ? &mainWindow : own.get(), file.Name, context);
    screen->SetWatch(&recorder);
    try {
      screen->LoadStructure();
    } catch (const std::exception& e) {
      recorder.Failed(e.what());
    }
    static const StringList none;
    const auto owner = Screens.OwnerCommandNames.find(file.Name);
    FileCheck(file, loader, owner == Screens.OwnerCommandNames.end() ? none : owner->second, findings).Run(first);
    const std::string form = FormSection(file);
    const QSize size = form.empty() ? QSize() : FormSize(file, form);
    LayOutAsShown(onMain ? mainWindow : *own, size);
    CheckCaptionsFit(file.Name, screen->Objects().All().Controls(), findings);
    if (size.isValid()) CheckWindowFits(file.Name, form, size, findings);
    if (onMain) mainScreens.push_back(std::move(screen));
  }

  std::string index;
  if (loader.TryLoadResource(index, kSearchIndex)) {
    for (const std::string& line : SplitLines(index)) {
      const std::string page = line.substr(0, line.find("#:#"));
      if (!page.empty() && !loader.ResourceExists(page))
        findings.push_back({kSearchIndex, "", "", true,
                            "names page " + Quoted(page) + ", which is neither in the archive nor on disk"});
    }
  }
  recorder.Start("");
  const CheckedManual manual{files, loader, Screens};
  for (const FurtherCheck& check : Further) check(manual, findings);
  return findings;
}

}  // namespace remont
