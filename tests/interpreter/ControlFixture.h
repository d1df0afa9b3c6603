#pragma once
// Screens built from structure files with the real control types, plus bare stand-ins
// for menus, trees, page views and images (made with none of the real rows' keys or
// bindings), so that keys naming them and the actions they send are tested apart from
// those rows.
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/ContentsTree.h"
#include "controls/PopupMenu.h"
#include "interpreter/ScreenFixture.h"
#include "views/PageView.h"
#include "views/ViewFixture.h"

namespace remont::test {

using FileList = std::vector<std::pair<std::string, std::string>>;

class ControlFixture : public ScreenFixture {
 protected:
  ControlFixture() {
    ObjectType menu = TypeRow("test_menu");
    menu.Create = [](ScreenInterpreter& s, QWidget*) { return new PopupMenu(s.Window()); };
    menu.OwnedByWindow = true;
    menu.ApplyKeys = false;
    menu.List = ObjectList::PopMenu;
    Types.Add(menu);
    ObjectType tree = TypeRow("test_tree");
    tree.Create = [](ScreenInterpreter& s, QWidget* parent) { return new ContentsTree(s.Context().Loader, parent); };
    tree.List = ObjectList::Tree;
    Types.Add(tree);
    ObjectType html = TypeRow("test_html");
    html.Create = [this](ScreenInterpreter& s, QWidget* parent) {
      return new PageView(s.Context().Loader, Shell, parent);
    };
    html.List = ObjectList::Html;
    Types.Add(html);
    // An image that fits its picture to its size.
    ObjectType image = TypeRow("test_image");
    image.Create = [](ScreenInterpreter&, QWidget* parent) {
      auto* w = new QWidget(parent);
      w->setProperty("fitToSize", true);
      return w;
    };
    image.List = ObjectList::Image;
    image.FitsToSize = [](const QWidget& w) { return w.property("fitToSize").toBool(); };
    image.SetFitToSize = [](QWidget& w, bool fit) { w.setProperty("fitToSize", fit); };
    Types.Add(image);
  }

  // A 400 x 300 page holding the objects, on a window of its own unless one is given;
  // extra files go into the archive beside the structure file.
  std::unique_ptr<ScreenInterpreter> Build(const std::string& objects, const FileList& extra = {},
                                           SkinnedWindow* window = nullptr) {
    std::string name = "screen" + std::to_string(++Files) + ".txt";
    FileList files{{name, "[f]\ntype=form\nhide_caption=1\nwidth=400\nheight=300\n" + objects}};
    files.insert(files.end(), extra.begin(), extra.end());
    Archive(files);
    auto s = Screen(name, window ? window : NewWindow());
    s->LoadStructure();
    s->SetOwnerHandler([this](const ParsedAction& a) { Handed.push_back(a); });
    return s;
  }

  SkinnedWindow* NewWindow() {
    Windows.push_back(std::make_unique<SkinnedWindow>());
    return Windows.back().get();
  }

  template <class T>
  T* Get(ScreenInterpreter& s, const char* name) {
    return qobject_cast<T*>(Control(s, name));
  }

  std::vector<std::string> HandedActions() const {
    std::vector<std::string> texts;
    for (const ParsedAction& a : Handed) texts.push_back(a.Action);
    return texts;
  }

  std::vector<std::string> MessagesShown() const {
    std::vector<std::string> texts;
    for (const auto& shown : Prompts.Log)
      if (shown.Kind == "message") texts.push_back(shown.Text);
    return texts;
  }

  RecordingShell Shell;
  std::vector<ParsedAction> Handed;
  // Screens are the tests' own locals, so they go before the windows they were built on.
  std::vector<std::unique_ptr<SkinnedWindow>> Windows;
};

}  // namespace remont::test
