/*
 * Gathers the pages that contents lists and the search index name, reads their tags, and reports
 * pictures, links, anchors and "$" actions that lead nowhere. The constructor collects the main
 * window's files and its owner's commands, against which "$" links are judged. Run then takes
 * PagesNamed page by page through CheckPage, which hands each reference to Picture or Link. Parsed
 * pages are kept by LinksOf, so links to anchors do not parse the same name again. A page reached
 * only by a link is read for its anchors, but its own links are not followed.
 */
#include "PageCheck.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <map>
#include <set>

#include "ActionObjectCheck.h"
#include "archive/ResourceLoader.h"
#include "contents/ContentsList.h"
#include "controls/CheckTree.h"
#include "interpreter/CommandTable.h"
#include "interpreter/ObjectFactory.h"
#include "pages/PageNames.h"
#include "pictures/JpegCodec.h"
#include "support/CodePage.h"
#include "support/HtmlTokenizer.h"
#include "support/Paths.h"
#include "views/PageView.h"

namespace remont {
namespace {

constexpr const char* kSearchIndex = "file.ind";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool IsPicture(const std::string& bytes) {
  // FF D8 opens a JPEG, which is measured by the program's own codec, not by Qt. The casts matter:
  // where char is signed, a byte of 0xFF would compare as -1 and never match.
  if (bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8)
    return JpegSize(bytes).isValid();
  QBuffer buffer;
  // The buffer shares the string's bytes without copying them, so the string must live until the
  // reader is done.
  buffer.setData(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer).size().isValid();
}

// What one page holds that points elsewhere.
struct PageLinks {
  // Both lists keep the references as the page writes them; they are joined to a folder only when
  // checked.
  StringList Pictures;
  StringList Links;
  std::set<std::string> Anchors;
};

// Each line is "name=value" and the first of that name wins: asked for "src", "SRC= a.jpg" gives
// "a.jpg". A missing attribute and an empty one both give an empty text, and the callers skip
// both.
std::string Attribute(const HtmlAttributes& attributes, std::string_view name) {
  for (const std::string& line : attributes) {
    const std::size_t eq = line.find('=');
    if (eq != std::string::npos && SameTextLatin(std::string_view(line).substr(0, eq), name))
      return Trim(line.substr(eq + 1));
  }
  return {};
}

PageLinks ReadLinks(const std::string& html) {
  PageLinks links;
  HtmlTokenizer parser;
  // The handler fills the local result by reference, so it has to be set before Parse and is of no
  // use after this function returns.
  parser.OnTag = [&](HtmlTokenizer&, std::string_view tag, const HtmlAttributes& attributes) {
    if (tag.starts_with('/')) return;
    // An id makes an anchor on whatever tag it stands; a name does so only on an "a" tag.
    if (std::string id = Attribute(attributes, "id"); !id.empty()) links.Anchors.insert(id);
    if (SameTextLatin(tag, "img")) {
      if (std::string src = Attribute(attributes, "src"); !src.empty()) links.Pictures.push_back(src);
    } else if (SameTextLatin(tag, "a")) {
      if (std::string name = Attribute(attributes, "name"); !name.empty()) links.Anchors.insert(name);
      if (std::string href = Attribute(attributes, "href"); !href.empty()) links.Links.push_back(href);
    }
  };
  parser.SetText(html);
  parser.Parse();
  return links;
}

// Expects the extension in lower case and with its dot, as Link passes it.
bool IsPictureName(const std::string& extension) {
  static const StringList kinds{".jpg", ".jpeg", ".gif", ".bmp", ".png"};
  return std::find(kinds.begin(), kinds.end(), extension) != kinds.end();
}

// Holds references to the manual, its loader and the findings, so it must not outlive them;
// CheckPages makes it and runs it in one expression.
class PageCheck {
 public:
  PageCheck(const CheckedManual& manual, std::vector<CheckFinding>& findings)
      : Manual(manual), Loader(manual.Loader), Findings(findings) {
    for (const CheckedFile& file : manual.Files) {
      const StringList& main = manual.Screens.MainWindowFiles;
      if (std::find(main.begin(), main.end(), file.Name) == main.end()) continue;
      Screen.push_back(&file);
      for (const auto& [command, names] : manual.Screens.OwnerCommandNames)
        if (command == file.Name) OwnerCommands.insert(OwnerCommands.end(), names.begin(), names.end());
    }
  }

  void Run() {
    for (const std::string& page : PagesNamed()) CheckPage(page);
  }

 private:
  // In the order first named: the contents lists of every tree, then the search index.
  StringList PagesNamed() {
    StringList pages;
    std::set<std::string> seen;
    auto take = [&](const std::string& page) {
      // The name is marked as seen before the lookup, so a page that does not exist is looked up
      // once. "Ch1.htm" and "ch1.HTM" count as one page, under the spelling met first. A page that
      // does not exist is left out without a finding.
      if (!page.empty() && seen.insert(AnsiLowerCase(page)).second && Loader.ResourceExists(page))
        pages.push_back(page);
    };
    for (const CheckedFile& file : Manual.Files)
      for (const std::string& section : file.Sections) {
        const ObjectType* row = DefaultObjectTypes().Find(AnsiLowerCase(file.Ini.ReadString(section, "type", "")));
        if (!row) continue;
        // An extended tree's list has a format of its own, so the control's class decides how the
        // text is read.
        const bool extended = row->Class && row->Class->inherits(&CheckTree::staticMetaObject);
        for (const std::string& key : file.Ini.ReadSection(section)) {
          std::string text;
          if (row->ValueOf(AnsiLowerCase(key)) != KeyValue::ContentsList ||
              !Loader.TryLoadResource(text, file.Ini.ReadString(section, key, "")))
            continue;
          ReadContentsList(text, extended ? ContentsFormat::TreeEx : ContentsFormat::Tree,
                           [&](ContentsNode&& node) { take(node.Page); });
        }
      }
    std::string index;
    // The page's name stands before "#:#": "a.htm#:#Pumps" gives "a.htm". A line without the mark
    // is taken whole.
    if (Loader.TryLoadResource(index, kSearchIndex))
      for (const std::string& line : SplitLines(index)) take(line.substr(0, line.find("#:#")));
    return pages;
  }

  // The pointer stays good while further pages are added, because a map does not move its
  // elements. CheckPage relies on this: it walks one page's links while Anchor reads others. Null
  // means that the page could not be loaded, and such a page is tried anew at the next call.
  const PageLinks* LinksOf(const std::string& page) {
    const std::string key = AnsiLowerCase(page);
    if (auto found = Read.find(key); found != Read.end()) return &found->second;
    std::string html;
    if (!Loader.TryLoadResource(html, page)) return nullptr;
    return &Read.emplace(key, ReadLinks(html)).first->second;
  }

  // A page of the contents is shown by its name against the program's folder; its
  // references are taken from the folder that gives.
  static std::string FolderOf(const std::string& page) { return FileFolder(JoinPath(page, AppDir())); }

  void Add(const std::string& page, const std::string& message) { Findings.push_back({page, "", "", true, message}); }

  void CheckPage(const std::string& page) {
    const PageLinks* links = LinksOf(page);
    if (!links) return;
    const std::string folder = FolderOf(page);
    for (const std::string& src : links->Pictures)
      Picture(page, JoinPath(src, folder), "shows the picture " + Quoted(src));
    for (const std::string& href : links->Links) Link(page, href);
  }

  // Serves both shown pictures and links to pictures. The name is already joined to its folder,
  // and "what" is the start of the message.
  void Picture(const std::string& page, const std::string& name, const std::string& what) {
    std::string bytes;
    if (!Loader.TryLoadResource(bytes, name))
      Add(page, what + ", which is neither in the archive nor on disk");
    else if (!IsPicture(bytes))
      Add(page, what + ", which is no picture the viewer can read");
  }

  // The order of the tests matters: "$" and "#" links are taken out before the rest is treated as
  // a file name. An address with "http:" or "ftp:" anywhere in it is left alone, even behind a
  // "$".
  void Link(const std::string& page, const std::string& href) {
    const std::string low = AnsiLowerCase(href);
    if (low.find("http:") != std::string::npos || low.find("ftp:") != std::string::npos) return;
    if (href.starts_with('$')) return DollarLink(page, href.substr(1));
    if (href.starts_with('#')) return Anchor(page, page, href.substr(1), href);
    // "ch2.htm#s3" is looked up as the page "ch2.htm" beside the linking page, and then as the
    // anchor "s3" in it.
    const NameAndFragment parts = SplitFragment(href);
    const std::string extension = AnsiLowerCase(FileExtension(parts.Name));
    const std::string target = JoinPath(parts.Name, FolderOf(page));
    const std::string what = "links to " + Quoted(href);
    if (IsPictureName(extension)) return Picture(page, target, what);
    if (extension == ".swf" && !Loader.ResourceExists(target))
      return Add(page, what + ", which is neither in the archive nor on disk");
    // A link with any other extension, or with none, is not checked.
    if (extension != ".htm" && extension != ".html") return;
    if (!Loader.ResourceExists(target)) return Add(page, what + ", a page neither in the archive nor on disk");
    if (parts.HasFragment) Anchor(page, target, parts.Fragment, href);
  }

  void Anchor(const std::string& page, const std::string& target, const std::string& name, const std::string& href) {
    // A bare "#" names no anchor and passes. Other names are compared with case.
    if (name.empty()) return;
    const PageLinks* links = LinksOf(target);
    if (links && !links->Anchors.contains(name))
      Add(page, "links to " + Quoted(href) + ", an anchor that page does not have");
  }

  // The link's text follows the view's action prefix, when the view has one.
  void DollarLink(const std::string& page, const std::string& rest) {
    // The link is tried behind each prefix in turn: with the prefix "p", "$a*b" is parsed as
    // "p*a*b". One link can thus give a finding for each prefix.
    for (const std::string& prefix : Prefixes()) {
      const std::string action = prefix.empty() ? rest : prefix + "*" + rest;
      for (const ActionCommand& command : ActionParser(action).Commands) {
        const bool owners = std::find(OwnerCommands.begin(), OwnerCommands.end(), command.Name) != OwnerCommands.end();
        // The walk stops at the first command the dispatcher does not know, since what follows
        // belongs to the owner. It is reported only when the owner does not know it either.
        if (command.Name != "nil" && !DefaultCommands().Find(command.Name)) {
          if (!owners)
            Add(page, "links to \"$" + rest + "\": command " + Quoted(command.Name) +
                          " is known neither to the dispatcher nor to the viewing screen");
          break;
        }
        if (std::string miss = MissingObject(Screen, command); !miss.empty())
          Add(page, "links to \"$" + rest + "\": command " + miss);
      }
    }
  }

  // The action prefixes of the page views that show the manual's pages; one empty
  // prefix when none has one.
  StringList Prefixes() const {
    StringList prefixes;
    for (const CheckedFile* file : Screen)
      for (const std::string& section : file->Sections) {
        const ObjectType* row = DefaultObjectTypes().Find(AnsiLowerCase(file->Ini.ReadString(section, "type", "")));
        const std::string prefix = file->Ini.ReadString(section, "action", "");
        if (row && row->Class && row->Class->inherits(&PageView::staticMetaObject) && !prefix.empty() &&
            std::find(prefixes.begin(), prefixes.end(), prefix) == prefixes.end())
          prefixes.push_back(prefix);
      }
    // The empty prefix gives DollarLink one pass, so that links are checked as they stand.
    if (prefixes.empty()) prefixes.push_back("");
    return prefixes;
  }

  const CheckedManual& Manual;
  ResourceLoader& Loader;
  std::vector<CheckFinding>& Findings;
  std::vector<const CheckedFile*> Screen;
  StringList OwnerCommands;
  // Keyed by lower-case name, so that spellings differing only in case share one entry.
  std::map<std::string, PageLinks> Read;
};

}  // namespace

void CheckPages(const CheckedManual& manual, std::vector<CheckFinding>& findings) { PageCheck(manual, findings).Run(); }

}  // namespace remont
