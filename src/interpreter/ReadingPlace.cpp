// Values "place_" + view + "_" + part: "pages" the history's length, "at" the page shown,
// "page<i>" its place and name as "position;name", "title<i>" its title; "open", "recent"
// the tree's open node paths and recent actions, a line each; "selected" its node's
// action; "split" the tree's width.
#include "interpreter/ReadingPlace.h"

#include <QWidget>

#include "controls/ContentsTree.h"
#include "controls/Splitter.h"
#include "interpreter/ScreenSettings.h"
#include "platform/QtText.h"
#include "support/CodePage.h"
#include "support/Paths.h"
#include "support/Text.h"
#include "views/PageView.h"

namespace remont {
namespace {

// Collects the values of one view under a shared prefix. Put only queues a change and Write hands
// over the whole batch, while Get reads the stored settings and does not see what is still queued.
// The settings object is held by reference and must outlive this one.
class PlaceValues {
 public:
  PlaceValues(ScreenSettings& settings, const PageView& view)
      : Settings(settings), Prefix("place_" + ToAnsi(view.objectName()) + "_") {}

  void Put(const std::string& part, const std::string& value) { Changes.push_back({Prefix + part, value}); }
  void Write() { Settings.WriteRegs(Changes); }
  std::string Get(const std::string& part) const { return Settings.ReadReg(Prefix + part); }

 private:
  ScreenSettings& Settings;
  std::string Prefix;
  std::vector<SettingsChange> Changes;
};

// Joins with line breaks between the entries and none at the end. LinesOf is the reverse, except
// that it drops empty lines, so an empty list comes back as empty.
std::string Lines(const StringList& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

StringList LinesOf(const std::string& text) {
  StringList lines;
  for (const std::string& line : SplitLines(text))
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// Pages are kept by their names in the program folder, which may move between runs.
std::string KeptName(const std::string& full) {
  // With a program folder "/m/", "/m/a/b.htm" is kept as "a/b.htm"; a page outside the folder
  // keeps its full name. The name must be longer than the folder, or nothing would be left, and
  // ReadHistory skips a page without a name.
  const std::string folder = AppDir();
  return full.size() > folder.size() && SameText(full.substr(0, folder.size()), folder) ? full.substr(folder.size())
                                                                                        : full;
}

// The splitter that sizes the tree, beside it in its parent.
Splitter* SplitterOf(QWidget& tree) {
  if (!tree.parentWidget()) return nullptr;
  // Several splitters may share the parent, so the one wanted is recognised by the control it
  // sizes. Those nested deeper are not searched.
  for (auto* splitter : tree.parentWidget()->findChildren<Splitter*>(Qt::FindDirectChildrenOnly))
    if (splitter->FindControl() == &tree) return splitter;
  return nullptr;
}

void PutTree(PlaceValues& values, ContentsTree& tree) {
  values.Put("open", Lines(tree.OpenNodePaths()));
  values.Put("selected", tree.SelectedAction());
  values.Put("recent", Lines(tree.HistoryActionList()));
  // A negative extent is not a usable width, so it is not written.
  if (Splitter* splitter = SplitterOf(tree); splitter && splitter->ControlExtent() >= 0)
    values.Put("split", std::to_string(splitter->ControlExtent()));
}

void RestoreTree(const PlaceValues& values, ContentsTree& tree) {
  // A missing or unreadable width counts as 0, and the tree then keeps the width it has.
  if (Splitter* splitter = SplitterOf(tree); splitter && StrToIntDef(values.Get("split"), 0) > 0)
    splitter->SetControlExtent(StrToIntDef(values.Get("split"), 0));
  tree.RestorePlace(LinesOf(values.Get("open")), values.Get("selected"), LinesOf(values.Get("recent")));
}

std::vector<PageHistoryEntry> ReadHistory(const PlaceValues& values) {
  std::vector<PageHistoryEntry> entries;
  const int count = StrToIntDef(values.Get("pages"), 0);
  // The stored count is not relied on alone: the history's own limit ends the loop too, however
  // large the number in the settings is.
  for (int i = 0; i < count && i < PageBrowser::kHistoryMaxCount; ++i) {
    std::string place = values.Get("page" + std::to_string(i));
    // Only the first ";" is a separator. "120;a;b.htm" gives position 120 and the name "a;b.htm",
    // so a semicolon in a page name does no harm.
    const int position = StrToIntDef(CutToken(place, ";"), 0);
    if (!place.empty()) entries.push_back({FullPath(place), values.Get("title" + std::to_string(i)), position});
  }
  return entries;
}

}  // namespace

void SaveReadingPlace(ScreenSettings& settings, const PageView& view) {
  PlaceValues values(settings, view);
  const std::vector<PageHistoryEntry> history = view.HistoryEntries();
  // The length is stored as well because a shorter history may leave higher-numbered pages of an
  // earlier run behind; ReadHistory stops at this count and does not read them.
  values.Put("pages", std::to_string(history.size()));
  values.Put("at", std::to_string(view.HistoryPos()));
  for (std::size_t i = 0; i < history.size(); ++i) {
    values.Put("page" + std::to_string(i), std::to_string(history[i].Position) + ";" + KeptName(history[i].Name));
    values.Put("title" + std::to_string(i), history[i].Title);
  }
  // A view without a linked tree saves its history alone.
  if (view.LinkedTree) PutTree(values, *view.LinkedTree);
  // Nothing has reached the settings until this call.
  values.Write();
}

bool RestoreReadingPlace(ScreenSettings& settings, PageView& view) {
  const PlaceValues values(settings, view);
  // The tree is restored before the history is looked at, so it comes back even when there are no
  // pages and the result is false.
  if (view.LinkedTree) RestoreTree(values, *view.LinkedTree);
  std::vector<PageHistoryEntry> history = ReadHistory(values);
  if (history.empty()) return false;
  // Without a stored "at" the first entry is asked for. Whether a page is really shown is
  // RestoreHistory's answer, passed on as it is.
  return view.RestoreHistory(std::move(history), StrToIntDef(values.Get("at"), 0));
}

}  // namespace remont
