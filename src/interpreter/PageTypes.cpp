// The contents tree and the page view: their keys, and the links by name between them
// and the labels, buttons and menus made before them.
#include <QMouseEvent>
#include <QPointer>

#include "controls/CheckTree.h"
#include "controls/ContentsTree.h"
#include "controls/Label.h"
#include "controls/PageTree.h"
#include "controls/PopupMenu.h"
#include "controls/ScreenReaderNames.h"
#include "controls/ToolButton.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/ScreenSettings.h"
#include "interpreter/SetterKeys.h"
#include "platform/QtColor.h"
#include "platform/QtText.h"
#include "support/ShellServices.h"
#include "views/PageView.h"
#include "views/ViewServices.h"

namespace remont {
namespace {

// The text goes through t.Extent, as the page view's minimum sizes do, and not through t.Int,
// which reads its font_size.
template <class T>
void MaxHeightKey(PropertyTarget& t, T& c, const std::string& v) {
  c.setMaximumHeight(t.Extent(v));
}

// The base of the tree's rows; the rows' own backgrounds stay the theme's.
void SetTreeColor(ContentsTree& tree, const std::string& value) {
  // Starts from a copy of the tree's own palette, so that only Base changes; a fresh palette would
  // lose the other colours set on the tree.
  QPalette colours = tree.palette();
  colours.setColor(QPalette::Base, ToQColor(ParseColor(value)));
  tree.setPalette(colours);
}

// The named view selects this tree's node for every page it shows.
// The page's title names the page view to a screen reader too.
void TitleLabelKey(PropertyTarget& t, PageView& view, const std::string& name) {
  // A name that finds no label stores null and so undoes an earlier link; the tie for the screen
  // reader therefore needs the test.
  view.TitleLabel = t.Interpreter.Lookups().Get<Label>(name);
  if (view.TitleLabel) TieLabel(*view.TitleLabel, view);
}

// The link is kept in the view, not in the tree, so the view must exist when this key is applied;
// otherwise nothing is linked. The view's own link_tree key writes the same field, and whichever
// is applied later wins.
void LinkView(PropertyTarget& t, ContentsTree& tree, const std::string& name) {
  if (PageView* html = t.Interpreter.Lookups().Get<PageView>(name)) html->LinkedTree = &tree;
}

// The setter is a template argument, so that but_next and but_prev share this lookup and still fit
// the key table as plain functions. When no tool button has the name, the setter is not called and
// the tree keeps the button it had.
template <void (ContentsTree::*Set)(QWidget*)>
void NavButtonKey(PropertyTarget& t, ContentsTree& tree, const std::string& name) {
  if (ToolButton* button = t.Interpreter.Lookups().Get<ToolButton>(name)) (tree.*Set)(button);
}

// A page that is missing is shown like any missing resource; the screen is still built.
void LoadPageKey(PropertyTarget& t, PageView& html, const std::string& page) {
  t.Interpreter.Guarded([&] { html.LoadPage(page); });
}

// The extended tree is found in its own list; any tree there that can follow a page will do.
void LinkTreeExKey(PropertyTarget& t, PageView& html, const std::string& name) {
  // A name not found gives null, and dynamic_cast passes null on, so an absent control and one
  // that is no PageTree end alike: LinkedTreeEx stays as it was.
  QWidget* tree = t.Interpreter.Lookups().GetComponent(name, ObjectList::TreeEx);
  if (dynamic_cast<PageTree*>(tree)) html.LinkedTreeEx = tree;
}

// A press on the page moves the window; the page then no longer pans.
void MoveKey(PropertyTarget& t, PageView& html, const std::string& value) {
  // A false value only skips the set-up: it does not take away a handler that is already there.
  SkinnedWindow* window = t.Interpreter.Window();
  if (!window || !t.Bool(value, false)) return;
  // The handler is held by the page and may still be called after the window is destroyed, so the
  // window is reached through a guarded pointer that is tested at each press.
  QPointer<SkinnedWindow> w(window);
  html.OnMouseDown = [w, view = &html](QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (w) w->DragMouseDown(view, e->button(), e->modifiers(), at.x(), at.y());
  };
}

// The zoom the user chose is the manual's matter, kept by view under the window's key.
void KeepZoom(ScreenInterpreter& s, PageView& html) {
  // Without a settings file the zoom is neither restored nor recorded, as the signal is not
  // connected either.
  ScreenSettings& settings = s.Settings();
  if (settings.SettingsPath().empty()) return;
  // Needs the object name, which MakeObjectNow sets before it calls Bind. A view named "text"
  // keeps its zoom under "zoom_text".
  const std::string name = "zoom_" + ToAnsi(html.objectName());
  // A missing or unreadable entry counts as 0, and only a value above 0 is applied, so otherwise
  // the view keeps its starting zoom. The signal is connected after this, so restoring the zoom
  // does not write it back.
  if (const int saved = StrToIntDef(settings.ReadReg(name), 0); saved > 0) html.SetZoom(saved);
  QPointer<ScreenInterpreter> screen(&s);
  QObject::connect(&html, &PageBrowser::ZoomChanged, &s, [screen, name](int percent) {
    if (screen) screen->Settings().WriteReg(name, std::to_string(percent));
  });
}

// A link's action runs on the screen that made the view, while that screen lives; a
// picture link opens the enlarged-picture window where the program has one.
void BindLinks(ScreenInterpreter& s, QWidget* control) {
  QPointer<ScreenInterpreter> screen(&s);
  auto* html = static_cast<PageView*>(control);
  html->OnAction = [screen](const ParsedAction& action) {
    if (screen) screen->Guarded([&] { screen->ExecuteAction(action); });
  };
  // Bind runs before the keys, so the saved zoom and the action handler are in place when the
  // "load" key opens the first page.
  KeepZoom(s, *html);
  // The service is captured below as a plain pointer, so it must outlive the handler; without one
  // OnShowPicture stays unset.
  PictureService* pictures = s.Context().Pictures;
  if (!pictures) return;
  html->OnShowPicture = [screen, pictures](const std::string& page, const std::string& picture) {
    if (screen) screen->Guarded([&] { pictures->ShowPicture(page, picture); });
  };
}

// One function for the colours that CheckTree takes through a setter. TrackColor is a plain field,
// so "color_track" has a lambda of its own.
template <void (CheckTree::*Set)(const QColor&)>
void TreeExColorKey(PropertyTarget&, CheckTree& tree, const std::string& value) {
  (tree.*Set)(ToQColor(ParseColor(value)));
}

// The extended tree's selection change: a newly selected item runs as a click does.
void TreeExSelectionChanged(ScreenInterpreter& s, CheckTree* tree) {
  // The selection can also change to nothing, and then there is no item to run.
  if (!tree->selectedItems().isEmpty()) s.ControlClicked(tree);
}

// A click and a new selection both lead to the row's Click, while a key press goes to its Key.
void BindTreeEx(ScreenInterpreter& s, QWidget* control) {
  auto* tree = static_cast<CheckTree*>(control);
  BindClick(s, tree, &CheckTree::Clicked);
  // The plain captures rely on the connection's two ends: it goes when the tree, its sender, or
  // the interpreter, its context object, is destroyed, so the lambda never runs with either gone.
  // Dropping &s as the context would break this.
  QObject::connect(tree, &CheckTree::ItemSelected, &s,
                   [&s, tree] { s.Guarded([&] { TreeExSelectionChanged(s, tree); }); });
  BindKeyDown(s, tree);
}

ObjectType TreeType() {
  ObjectType row = ControlRow<ContentsTree>("tree", ObjectList::Tree);
  // Made here because the tree needs the resource loader, which CreateOn, passing the parent
  // alone, cannot give it.
  row.Create = [](ScreenInterpreter& s, QWidget* parent) -> QWidget* {
    return new ContentsTree(s.Context().Loader, parent);
  };
  row.Bind = ClicksRun<ContentsTree, &ContentsTree::Clicked>;
  row.DefaultTheme = true;
  // The keys that name a view, button or menu look it up at once, so that control must have been
  // made earlier. An unknown name in "menu" passes null to SetPopupMenu, while in "link_html" and
  // the button keys it changes nothing.
  row.SetKey = KeyBranch<ContentsTree, WithAnchor | WithHint | WithSkinObject | WithLabel>({
      {"min_width", MinWidthKey<ContentsTree>},
      {"min_height", MinHeightKey<ContentsTree>},
      {"max_width", MaxWidthKey<ContentsTree>},
      {"max_height", MaxHeightKey<ContentsTree>},
      {"action", TextKey<ContentsTree, &ContentsTree::ActionTemplate>, KeyValue::Action},
      {"load", [](PropertyTarget&, ContentsTree& tree, const std::string& v) { tree.LoadContents(v); },
       KeyValue::ContentsList},
      {"bordur",
       [](PropertyTarget& t, ContentsTree& tree, const std::string& v) { tree.SetBordered(t.Bool(v, true)); }},
      {"open_block",
       [](PropertyTarget& t, ContentsTree& tree, const std::string& v) { tree.SetOpenBlock(t.Bool(v, false)); }},
      {"link_html", LinkView},
      {"color", [](PropertyTarget&, ContentsTree& tree, const std::string& v) { SetTreeColor(tree, v); }},
      {"font", FontKey<ContentsTree, QPalette::Text>},
      {"color_select",
       [](PropertyTarget&, ContentsTree& tree, const std::string& v) { tree.SetSelectColor(ToQColor(ParseColor(v))); }},
      {"but_next", NavButtonKey<&ContentsTree::SetNextButton>},
      {"but_prev", NavButtonKey<&ContentsTree::SetPrevButton>},
      {"menu", [](PropertyTarget& t, ContentsTree& tree,
                  const std::string& v) { tree.SetPopupMenu(t.Interpreter.Lookups().Get<PopupMenu>(v)); }},
  });
  // The template is read at the click, not when the keys are applied. A node without a page, such
  // as a mere heading, gives an empty action, which runs nothing, instead of a template filled
  // with no page.
  row.Click = ClickOf<ContentsTree>([](ScreenInterpreter&, ContentsTree& t) {
    const std::string page = t.SelectedPage();
    return PlainAction(page.empty() ? "" : FillAction(t.ActionTemplate, page, true));
  });
  return row;
}

ObjectType TreeExType() {
  ObjectType row = ControlRow<CheckTree>("tree_ex", ObjectList::TreeEx);
  row.Create = [](ScreenInterpreter& s, QWidget* parent) -> QWidget* {
    return new CheckTree(s.Context().Loader, parent);
  };
  // Clicks alone are not enough here: selection changes and keys are bound too, and without the
  // key binding the row's Key below would not be reached.
  row.Bind = BindTreeEx;
  // "skin" has an empty setter, so that the key is accepted and changes nothing.
  row.SetKey = KeyBranch<CheckTree, WithAnchor>({
      {"action", TextKey<CheckTree, &CheckTree::ActionTemplate>, KeyValue::Action},
      {"load", [](PropertyTarget&, CheckTree& tree, const std::string& v) { tree.LoadContents(v); },
       KeyValue::ContentsList},
      {"min_width", MinWidthKey<CheckTree>},
      {"min_height", MinHeightKey<CheckTree>},
      {"color_bg", TreeExColorKey<&CheckTree::SetBackColor>},
      {"color_bg_select", TreeExColorKey<&CheckTree::SetSelectBackColor>},
      {"color_text", TreeExColorKey<&CheckTree::SetTextColor>},
      {"color_text_select", TreeExColorKey<&CheckTree::SetSelectTextColor>},
      {"color_track",
       [](PropertyTarget&, CheckTree& tree, const std::string& v) { tree.TrackColor = ToQColor(ParseColor(v)); }},
      {"color_scroll", TreeExColorKey<&CheckTree::SetScrollColor>},
      {"check", [](PropertyTarget& t, CheckTree& tree, const std::string& v) { tree.CheckBoxes = t.Bool(v, true); }},
      {"bordur", [](PropertyTarget& t, CheckTree& tree, const std::string& v) { tree.SetBordered(t.Bool(v, true)); }},
      {"buttons",
       [](PropertyTarget& t, CheckTree& tree, const std::string& v) { tree.SetExpandMarks(t.Bool(v, true)); }},
      {"link_html",
       [](PropertyTarget& t, CheckTree& tree, const std::string& v) {
         // Writes the field that the view's "link_tree_ex" key also sets, so the link can be given
         // on whichever of the two is made later.
         if (PageView* html = t.Interpreter.Lookups().Get<PageView>(v)) html->LinkedTreeEx = &tree;
       }},
      {"skin", [](PropertyTarget&, CheckTree&, const std::string&) {}},
  });
  // Serves selection changes as well as clicks, since TreeExSelectionChanged passes the tree to
  // ControlClicked.
  row.Click = ClickOf<CheckTree>([](ScreenInterpreter&, CheckTree& t) {
    const std::string page = t.SelectedPage();
    return PlainAction(page.empty() ? "" : FillAction(t.ActionTemplate, page, true));
  });
  // Space inverts the focused item's mark; no action runs.
  row.Key = KeyOf<CheckTree>([](ScreenInterpreter&, CheckTree& t, int key) {
    // Other keys change nothing and give the same empty action.
    if (key == 32) t.ToggleFocusedCheck();
    return PlainAction("");
  });
  return row;
}

ObjectType HtmlType() {
  ObjectType row = ControlRow<PageView>("html", ObjectList::Html);
  row.Create = [](ScreenInterpreter& s, QWidget* parent) -> QWidget* {
    return new PageView(s.Context().Loader, ShellOf(s), parent);
  };
  row.Bind = BindLinks;
  // "link_tree" and "label_title" assign whatever the lookup gives, so an unknown name clears the
  // link, whereas "link_tree_ex" keeps the old one. The minimum sizes go to the view's own fields,
  // not to the widget's minimum as the trees' do.
  row.SetKey = KeyBranch<PageView, WithAnchor>({
      {"action", TextKey<PageView, &PageView::ActionPrefix>, KeyValue::Action},
      {"move_cursor", [](PropertyTarget& t, PageView& h, const std::string& v) { h.SetDragScroll(t.Bool(v, false)); }},
      {"load", LoadPageKey},
      {"menu", [](PropertyTarget& t, PageView& h,
                  const std::string& v) { h.SetPopupMenu(t.Interpreter.Lookups().Get<PopupMenu>(v)); }},
      {"link_tree_ex", LinkTreeExKey},
      {"link_tree", [](PropertyTarget& t, PageView& h,
                       const std::string& v) { h.LinkedTree = t.Interpreter.Lookups().Get<ContentsTree>(v); }},
      {"label_title", [](PropertyTarget& t, PageView& h, const std::string& v) { TitleLabelKey(t, h, v); }},
      {"font_name", [](PropertyTarget&, PageView& h, const std::string& v) { h.SetDefFontName(v); }},
      {"font_size", [](PropertyTarget& t, PageView& h, const std::string& v) { h.SetDefFontSize(t.Int(v)); }},
      {"min_width", [](PropertyTarget& t, PageView& h, const std::string& v) { h.MinWidth = t.Extent(v); }},
      {"min_height", [](PropertyTarget& t, PageView& h, const std::string& v) { h.MinHeight = t.Extent(v); }},
      {"move", MoveKey},
  });
  return row;
}

}  // namespace

// The order here does not decide which row is tested first: MakeDefaultTable copies the rows in
// the order of kTestOrder. A type added here needs its keyword there too, or the two table sizes
// differ and building the table throws.
void AddPageTypes(ObjectTypeTable& table) {
  table.Add(TreeType());
  table.Add(TreeExType());
  table.Add(HtmlType());
}

}  // namespace remont
