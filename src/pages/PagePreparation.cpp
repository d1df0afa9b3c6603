#include "pages/PagePreparation.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "support/CodePage.h"

namespace remont {
namespace {

enum Kind : unsigned {
  Void = 1,       // never has children: img, br, hr, meta
  Block = 2,      // a line of its own; a dropped one leaves a line break
  Cell = 4,       // td, th; a dropped one leaves a space
  TablePart = 8,  // rows, cells, sections: dropped with a dropped table
  Table = 16,
  Raw = 32,  // not shown: no word breaks inside
  Anchor = 64,
  List = 128,      // ul, ol: the engine numbers items in time that grows with their square
  ListItem = 256,  // dropped with a dropped list
};

// Where the engine hangs an element: some close the elements open above their context.
enum class Context { Any, Paragraph, Item, Row, RowGroup, Table, List, Body };

struct Element {
  std::string_view Name;
  unsigned Kinds;
  Context Parent;
};

// The elements whose nesting the engine treats apart; every other name nests inline.
// Sorted by name.
constexpr Element kElements[] = {
    {"a", Anchor, Context::Any},
    {"address", Block, Context::Any},
    {"blockquote", Block, Context::Any},
    {"body", Block, Context::Body},
    {"br", Void, Context::Any},
    {"caption", Block | TablePart, Context::Table},
    {"center", Block, Context::Any},
    {"dd", Block, Context::List},
    {"div", Block, Context::Any},
    {"dl", Block, Context::Any},
    {"dt", Block, Context::List},
    {"h1", Block, Context::Any},
    {"h2", Block, Context::Any},
    {"h3", Block, Context::Any},
    {"h4", Block, Context::Any},
    {"h5", Block, Context::Any},
    {"h6", Block, Context::Any},
    {"head", 0, Context::Any},
    {"hr", Void | Block, Context::Any},
    {"html", Block, Context::Any},
    {"img", Void, Context::Any},
    {"li", Block | ListItem, Context::Item},
    {"meta", Void, Context::Any},
    {"ol", Block | List, Context::Any},
    {"p", Block, Context::Paragraph},
    {"pre", Block, Context::Any},
    {"script", Raw, Context::Any},
    {"style", Raw, Context::Any},
    {"table", Block | Table, Context::Any},
    {"tbody", Block | TablePart, Context::Table},
    {"td", Block | Cell | TablePart, Context::Row},
    {"tfoot", Block | TablePart, Context::Table},
    {"th", Block | Cell | TablePart, Context::Row},
    {"thead", Block | TablePart, Context::Table},
    {"title", Raw, Context::Any},
    {"tr", Block | TablePart, Context::RowGroup},
    {"ul", Block | List, Context::Any},
};
static_assert(std::is_sorted(std::begin(kElements), std::end(kElements),
                             [](const Element& a, const Element& b) { return a.Name < b.Name; }));

constexpr const Element& Named(std::string_view name) {
  return *std::find_if(std::begin(kElements), std::end(kElements), [&](const Element& e) { return e.Name == name; });
}
constexpr const Element& kTable = Named("table");
constexpr const Element& kRow = Named("tr");

const Element* FindElement(std::string_view name) {
  if (name.size() > 10) return nullptr;
  char lower[10];
  for (std::size_t i = 0; i < name.size(); ++i)
    lower[i] = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
  const std::string_view key(lower, name.size());
  const auto* found = std::lower_bound(std::begin(kElements), std::end(kElements), key,
                                       [](const Element& e, std::string_view k) { return e.Name < k; });
  return found != std::end(kElements) && found->Name == key ? found : nullptr;
}

unsigned KindsOf(const Element* element) { return element ? element->Kinds : 0; }

// The engine's white space, in tags and between them (U+00A0 included).
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == '\xA0';
}
// What ends a word in the text.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

bool BreaksWords(unsigned kinds) { return (kinds & (Void | Block | Cell | TablePart | Table)) != 0; }

std::string_view MarkFor(unsigned kinds) {
  if (kinds & Cell) return kDroppedCellMark;
  if (kinds & (Block | Table | TablePart)) return kDroppedBlockMark;
  return {};
}

// An element as the engine holds it open.
struct Open {
  std::string_view Name;
  const Element* Known;   // null for a name the engine does not know
  int Tables;             // tables open up to and including this one
  int RawLevels;          // elements without page text, likewise
  std::size_t Items = 0;  // of a list: the items kept in it
};

// One pass over the page. Tags are read the way the engine reads them, so the depths
// counted here are the engine's; the page is copied in spans and only rewritten where a
// limit is reached.
class Preparer {
 public:
  Preparer(std::string_view html, const PageLimits& limits, int tableDepth)
      : Html(html), Limits(limits), TableDepth(tableDepth), TableWeights(limits.MaxTableDepth + 1, 0.0) {}

  void Run() {
    while (Pos < Html.size()) {
      if (Html[Pos] == '<')
        ReadTag();
      else
        ReadText();
    }
  }
  bool Changed() const { return Rewritten; }
  std::string Take() {
    Flush(Html.size());
    return std::move(Out);
  }
  // What keeping tables tableDepth deep would cost beyond the plain text.
  double ExtraTableCost(int tableDepth) const {
    double cost = 0;
    for (int level = 0; level < static_cast<int>(TableWeights.size()); ++level)
      cost += TableWeights[level] * static_cast<double>((std::size_t{1} << std::min(level, tableDepth)) - 1);
    return cost;
  }

 private:
  static constexpr double kCellWeight = 128;

  int TablesOpen() const { return Stack.empty() ? 0 : Stack.back().Tables; }
  bool InRaw() const { return !Stack.empty() && Stack.back().RawLevels > 0; }
  void Weigh(double weight) { TableWeights[std::min(TablesOpen(), Limits.MaxTableDepth)] += weight; }

  std::size_t SkipSpaces(std::size_t at) const {
    while (at < Html.size() && IsSpace(Html[at])) ++at;
    return at;
  }

  // A name or a value: quoted, or up to ">", "/>", "<", "=" or a space.
  std::string_view ReadWord() {
    const std::size_t start = Pos;
    if (Pos < Html.size() && (Html[Pos] == '"' || Html[Pos] == '\'')) {
      const char quote = Html[Pos++];
      while (Pos < Html.size()) {
        const char c = Html[Pos++];
        // A single quote after a backslash does not close.
        if (c == quote && (quote == '"' || Html[Pos - 2] != '\\')) break;
      }
      return Html.substr(start, Pos - start);
    }
    while (Pos < Html.size()) {
      const char c = Html[Pos];
      if (c == '>' || (c == '/' && Pos + 1 < Html.size() && Html[Pos + 1] == '>') || c == '<' || c == '=' || IsSpace(c))
        break;
      ++Pos;
    }
    return Html.substr(start, Pos - start);
  }

  void SkipAttributes() {
    while (Pos < Html.size()) {
      Pos = SkipSpaces(Pos);
      if (Pos < Html.size() && (Html[Pos] == '>' || Html[Pos] == '/')) return;
      if (ReadWord().empty()) return;
      Pos = SkipSpaces(Pos);
      if (Pos < Html.size() && Html[Pos] == '=') {
        Pos = SkipSpaces(Pos + 1);
        ReadWord();
      }
    }
  }

  // To just past the ">"; true when a "/" came first.
  bool FinishTag() {
    bool closed = false;
    while (Pos < Html.size() && Html[Pos] != '>') closed |= Html[Pos++] == '/';
    TagEnded = Pos < Html.size();
    Pos = std::min(Pos + 1, Html.size());
    return closed;
  }

  void ReadTag() {
    const std::size_t start = Pos;
    Pos = SkipSpaces(Pos + 1);
    if (Pos < Html.size() && Html[Pos] == '!') return SkipDeclaration();
    if (Pos < Html.size() && Html[Pos] == '/') return CloseTag(start);
    OpenTag(start);
  }

  void SkipDeclaration() {
    if (Html.substr(Pos + 1, 2) == "--") {
      const std::size_t end = Html.find("-->", Pos + 3);
      Pos = end == std::string_view::npos ? Html.size() : end + 3;
    } else {
      FinishTag();
    }
  }

  void OpenTag(std::size_t start) {
    const std::string_view name = ReadWord();
    if (Pos < Html.size() && IsSpace(Html[Pos])) SkipAttributes();
    const bool closed = FinishTag();
    // The engine does not hang anything under a nameless tag.
    if (name.empty()) return;
    const Element* known = FindElement(name);
    const unsigned kinds = KindsOf(known);
    if (BreaksWords(kinds)) Word = 0;
    CountPicture(start, known);
    if ((kinds & Void) || closed) return KeptTag(kinds);
    if (((kinds & TablePart) && DroppedTables > 0) || ((kinds & ListItem) && DroppedLists > 0))
      return Drop(start, MarkFor(kinds));
    const Place place = PlaceFor(known);
    const int tables = place.Depth == 0 ? 0 : Stack[place.Depth - 1].Tables;
    if (place.ImplicitTable && tables >= TableDepth) return Drop(start, MarkFor(kinds));
    const bool tooDeep = !(kinds & TablePart) && static_cast<int>(place.Depth) >= Limits.MaxDepth;
    if ((kinds & Table) && (tooDeep || tables >= TableDepth)) {
      ++DroppedTables;
      return Drop(start, MarkFor(kinds));
    }
    if ((kinds & List) && tooDeep) {
      ++DroppedLists;
      return Drop(start, MarkFor(kinds));
    }
    if (tooDeep) return DropNested(start, name, kinds);
    if ((kinds & ListItem) && !CountItem(place.Depth)) return Drop(start, MarkFor(kinds));
    Stack.resize(place.Depth);
    if (place.ImplicitTable) {
      Push("table", &kTable);
      if (known->Parent == Context::Row) Push("tr", &kRow);
    }
    Push(name, known);
    KeptTag(kinds);
    if (kinds & Cell) Weigh(kCellWeight + static_cast<double>(CellsInRow++) / 16);
  }

  void CloseTag(std::size_t start) {
    ++Pos;
    std::string_view name = ReadWord();
    FinishTag();
    while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
    if (name.empty()) return;
    const unsigned kinds = KindsOf(FindElement(name));
    if (BreaksWords(kinds)) Word = 0;
    if (((kinds & TablePart) && DroppedTables > 0) || ((kinds & ListItem) && DroppedLists > 0))
      return Drop(start, MarkFor(kinds));
    for (auto [kind, dropped] : {std::pair{Table, &DroppedTables}, std::pair{List, &DroppedLists}})
      if ((kinds & kind) && *dropped > 0) {
        --*dropped;
        return Drop(start, MarkFor(kinds));
      }
    if (!Dropped.empty()) {
      const auto found = Dropped.find(LatinLowerCase(name));
      if (found != Dropped.end()) {
        if (--found->second == 0) Dropped.erase(found);
        return Drop(start, MarkFor(kinds));
      }
    }
    KeptTag(kinds);
    for (std::size_t i = Stack.size(); i-- > 0;)
      if (SameTextLatin(Stack[i].Name, name)) return Stack.resize(i);
  }

  // Where the engine hangs the element: how many of the open elements stay open, and
  // whether it makes a table (and a row) around it first. Nothing changes yet: a tag
  // that is dropped closes nothing.
  struct Place {
    std::size_t Depth;
    bool ImplicitTable = false;
  };
  Place PlaceFor(const Element* element) const {
    const std::size_t depth = Stack.size();
    if (!element) return {depth};
    switch (element->Parent) {
      case Context::Any:
        return {depth};
      case Context::Paragraph:
        for (std::size_t i = depth; i-- > 0;)
          if (KindsOf(Stack[i].Known) & Block) return {Stack[i].Known->Parent == Context::Paragraph ? i : depth};
        return {depth};
      case Context::Item:
        return {!Stack.empty() && Stack.back().Known == element ? depth - 1 : depth};
      case Context::Row:
        return Above({"tr"}, false);
      case Context::RowGroup:
        return Above({"table", "thead", "tbody", "tfoot"}, false);
      case Context::Table:
        return Above({"table"}, true);
      case Context::List:
        return Above({"dl"}, true);
      case Context::Body: {
        std::size_t i = depth;
        while (i > 0 && Stack[i - 1].Known && Stack[i - 1].Known->Name == "head") --i;
        return {i};
      }
    }
    return {depth};
  }

  // Just above the nearest open element of these names; without one, nothing stays
  // open when orElseAll, else the engine makes a table.
  Place Above(std::initializer_list<std::string_view> names, bool orElseAll) const {
    for (std::size_t i = Stack.size(); i-- > 0;)
      if (Stack[i].Known && std::find(names.begin(), names.end(), Stack[i].Known->Name) != names.end()) return {i + 1};
    return orElseAll ? Place{0} : Place{Stack.size(), true};
  }

  // False when the list the item goes into holds as many as it may.
  bool CountItem(std::size_t depth) {
    for (std::size_t i = depth; i-- > 0;)
      if (KindsOf(Stack[i].Known) & List) return Stack[i].Items++ < Limits.MaxListItems;
    return true;
  }

  void Push(std::string_view name, const Element* known) {
    const unsigned kinds = KindsOf(known);
    if ((kinds & (Table | TablePart)) && !(kinds & Cell)) CellsInRow = 0;
    const Open below = Stack.empty() ? Open{} : Stack.back();
    Stack.push_back({name, known, below.Tables + ((kinds & Table) ? 1 : 0), below.RawLevels + ((kinds & Raw) ? 1 : 0)});
  }

  // An element past the depth limit: its tag goes, its end tag will go too. An anchor
  // stays as an empty one, so a jump to it still lands.
  void DropNested(std::size_t start, std::string_view name, unsigned kinds) {
    ++Dropped[LatinLowerCase(name)];
    // An anchor cut off by the end of the page would take the end tag into its own.
    if ((kinds & Anchor) && TagEnded) {
      Flush(Pos);
      Out += "</a>";
      Rewritten = true;
      return;
    }
    Drop(start, MarkFor(kinds));
  }

  // Past a paragraph's share of pictures, the next picture or link outside a link begins
  // a paragraph, where a block may still open (one past the depth would be dropped).
  void CountPicture(std::size_t start, const Element* known) {
    const bool picture = known && known->Name == "img";
    if ((!picture && !(KindsOf(known) & Anchor)) || InRaw()) return;
    if (Pictures >= Limits.MaxBlockPictures && !InAnchor() && static_cast<int>(Stack.size()) < Limits.MaxDepth) {
      Insert(start, kPictureRunBreak);
      Pictures = 0;
      Word = 0;  // as the block ends a word when the page is read again
    }
    if (picture) ++Pictures;
  }

  // A block the page keeps begins a paragraph; one dropped does not, nor does it when the
  // prepared page is read again.
  void KeptTag(unsigned kinds) {
    if (kinds & (Block | Cell | TablePart | Table)) Pictures = 0;
  }

  bool InAnchor() const {
    return std::any_of(Stack.begin(), Stack.end(), [](const Open& o) { return (KindsOf(o.Known) & Anchor) != 0; });
  }

  void ReadText() {
    const std::size_t start = Pos;
    const std::size_t end = std::min(Html.find('<', Pos), Html.size());
    Pos = end;
    Weigh(static_cast<double>(end - start));
    if (InRaw()) return;
    for (std::size_t at = start; at < end;) {
      if (IsBlank(Html[at]) || IsWordBreak(at, end)) {
        Word = 0;
        at += Html[at] == '&' ? ReferenceLength(at, end) : 1;
        continue;
      }
      if (Word >= Limits.MaxWordLength) {
        Insert(at, kWordBreakMark);
        Word = 0;
      }
      ++Word;
      at += Html[at] == '&' ? ReferenceLength(at, end) : 1;
    }
  }

  // A page's own zero-width spaces count, and so a prepared page needs nothing more.
  bool IsWordBreak(std::size_t at, std::size_t end) const {
    if (Html[at] != '&') return false;
    const std::string_view reference = Html.substr(at, ReferenceLength(at, end));
    return reference == kWordBreakMark || SameTextLatin(reference, "&#x200b;");
  }

  // "&name;" as the engine reads it: at most nine characters to the ";", no spaces; one
  // with another "&" inside is no reference to it.
  std::size_t ReferenceLength(std::size_t at, std::size_t end) const {
    for (std::size_t i = at + 1; i < end && i <= at + 9 && !IsSpace(Html[i]) && Html[i] != '&'; ++i)
      if (Html[i] == ';') return i - at + 1;
    return 1;
  }

  void Flush(std::size_t upTo) {
    Out.append(Html.substr(Copied, upTo - Copied));
    Copied = upTo;
  }

  void Insert(std::size_t at, std::string_view text) {
    Flush(at);
    Out += text;
    Rewritten = true;
  }

  // Leaves out the tag from start to Pos. Marks in a row make one, the line break winning.
  void Drop(std::size_t start, std::string_view mark) {
    Flush(start);
    Copied = Pos;
    Rewritten = true;
    if (mark.empty()) return;
    Word = 0;
    if (MarkEnd == Out.size()) {
      if (LastMark == mark || LastMark == kDroppedBlockMark) return;
      Out.resize(Out.size() - LastMark.size());
    }
    Out += mark;
    MarkEnd = Out.size();
    LastMark = mark;
  }

  const std::string_view Html;
  const PageLimits& Limits;
  const int TableDepth;
  std::size_t Pos = 0;
  bool TagEnded = false;  // the last tag read has its ">"
  std::vector<Open> Stack;
  std::unordered_map<std::string, std::size_t> Dropped;
  int DroppedTables = 0;
  int DroppedLists = 0;
  std::size_t Word = 0;
  std::size_t CellsInRow = 0;
  std::vector<double> TableWeights;  // text and cells by the tables around them

  std::string Out;
  std::size_t Copied = 0;
  std::size_t Pictures = 0;  // in the paragraph read now
  bool Rewritten = false;
  std::size_t MarkEnd = std::string::npos;
  std::string_view LastMark;
};

}  // namespace

std::string PreparePage(std::string_view html, const PageLimits& limits) {
  Preparer first(html, limits, limits.MaxTableDepth);
  first.Run();
  int tableDepth = limits.MaxTableDepth;
  while (tableDepth > 0 && first.ExtraTableCost(tableDepth) > static_cast<double>(limits.TableBudget)) --tableDepth;
  if (tableDepth == limits.MaxTableDepth) return first.Changed() ? first.Take() : std::string(html);
  Preparer second(html, limits, tableDepth);
  second.Run();
  return second.Changed() ? second.Take() : std::string(html);
}

}  // namespace remont
