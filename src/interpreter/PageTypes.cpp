// The contents tree and the page view: their keys, and the links by name between them
// and the labels, buttons and menus made before them.
#include <QMouseEvent>
#include <QPointer>

#include "controls/TPageTree.h"
#include "controls/TSkLabel.h"
#include "controls/TSkPopMenu.h"
#include "controls/TSkSpeedButton.h"
#include "controls/TSkTree.h"
#include "controls/TSkTreeEx.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/SetterKeys.h"
#include "platform/QtColor.h"
#include "support/Services.h"
#include "views/TSkHtml.h"
#include "views/ViewServices.h"

namespace remont {
namespace {

// Sets the widget's own maximum, so a later resize beyond it is cut to this height.
template <class T>
void MaxHeightKey(PropertyTarget& t, T& c, const std::string& v) {
  c.setMaximumHeight(t.Extent(v));
}

// The base of the tree's rows; the rows' own backgrounds stay the theme's.
void SetTreeColor(TSkTree& tree, const std::string& value) {
  // A changed copy of the tree's palette is set back, so the other roles, such as the text colour
  // the "font" key works on, are kept.
  QPalette colours = tree.palette();
  colours.setColor(QPalette::Base, ToQColor(ParseColor(value)));
  tree.setPalette(colours);
}

// The named view selects this tree's node for every page it shows.
void LinkView(PropertyTarget& t, TSkTree& tree, const std::string& name) {
  // The link is kept in the view, not in the tree, so a second tree naming the same view replaces
  // the first. When the name is not found, no link changes.
  if (TSkHtml* html = t.Stract.Get<TSkHtml>(name)) html->LinkedTree = &tree;
}

// Turns a setter of the tree into a key handler: "but_next" looks the button up by name and hands
// it to SetNextButton. A name that is not found leaves the tree's button as it was.
template <void (TSkTree::*Set)(QWidget*)>
void NavButtonKey(PropertyTarget& t, TSkTree& tree, const std::string& name) {
  if (TSkSpeedButton* button = t.Stract.Get<TSkSpeedButton>(name)) (tree.*Set)(button);
}

// A page that is missing is shown like any missing resource; the screen is still built.
void LoadPageKey(PropertyTarget& t, TSkHtml& html, const std::string& page) {
  t.Stract.Guarded([&] { html.LoadPage(page); });
}

// The extended tree is found in its own list; any tree there that can follow a page will do.
void LinkTreeExKey(PropertyTarget& t, TSkHtml& html, const std::string& name) {
  // The look-up gives a plain widget, and the cast tests whether it can follow a page. A null
  // result fails the cast too, so a missing name or an unfit control keeps the earlier link.
  QWidget* tree = t.Stract.GetComponent(name, ObjectList::TreeEx);
  if (dynamic_cast<TPageTree*>(tree)) html.LinkedTreeEx = tree;
}

// A press on the page moves the window; the page then no longer pans.
void MoveKey(PropertyTarget& t, TSkHtml& html, const std::string& value) {
  TSkForm* window = t.Stract.Window();
  // A false value installs nothing, and it does not remove a handler set before.
  if (!window || !t.Bool(value, false)) return;
  // The handler may be called after the window is gone; the guarded pointer is null then and the
  // press does nothing. The view needs no such guard, since the handler is a member of the view
  // itself.
  QPointer<TSkForm> w(window);
  html.OnMouseDown = [w, view = &html](QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (w) w->DragMouseDown(view, e->button(), e->modifiers(), at.x(), at.y());
  };
}

// A link's action runs on the screen that made the view, while that screen lives; a
// picture link opens the enlarged-picture window where the program has one.
void BindLinks(TSkStract& s, QWidget* control) {
  // Both handlers are kept by the view and test this pointer first, so a link followed after the
  // screen is destroyed does nothing.
  QPointer<TSkStract> screen(&s);
  // The cast needs no test: the factory calls Bind with the control that the same row's Create
  // made.
  auto* html = static_cast<TSkHtml*>(control);
  html->OnAction = [screen](const RHelpAction& action) {
    if (screen) screen->Guarded([&] { screen->ExecuteAction(action); });
  };
  PictureService* pictures = s.Context().Pictures;
  // Without a picture service OnShowPicture is not assigned here. With one, the handler keeps the
  // plain pointer, so the service has to outlive the view.
  if (!pictures) return;
  html->OnShowPicture = [screen, pictures](const std::string& page, const std::string& picture) {
    if (screen) screen->Guarded([&] { pictures->ShowPicture(page, picture); });
  };
}

// One handler for the tree's colour setters: the key's text is parsed to a colour and passed to
// the setter given as the template argument.
template <void (TSkTreeEx::*Set)(const QColor&)>
void TreeExColorKey(PropertyTarget&, TSkTreeEx& tree, const std::string& value) {
  (tree.*Set)(ToQColor(ParseColor(value)));
}

// The extended tree's selection change: a newly selected item runs as a click does.
void TreeExSelectionChanged(TSkStract& s, TSkTreeEx* tree) {
  // The signal may also come when the selection was cleared; then no item is left to run and
  // nothing happens.
  if (!tree->selectedItems().isEmpty()) s.ControlClicked(tree);
}

// Clicks, selection changes and keys each get their own connection here, where the plain tree's
// row binds its clicks alone.
void BindTreeEx(TSkStract& s, QWidget* control) {
  auto* tree = static_cast<TSkTreeEx*>(control);
  BindClick(s, tree, &TSkTreeEx::Clicked);
  // With the screen as context object, Qt drops the connection when the screen or the tree is
  // destroyed, so the two captured pointers are not used after that.
  QObject::connect(tree, &TSkTreeEx::ItemSelected, &s,
                   [&s, tree] { s.Guarded([&] { TreeExSelectionChanged(s, tree); }); });
  BindKeyDown(s, tree);
}

}  // namespace

// The "default" theme is applied before the keys, so the colours and font given in the section
// come after it.
ObjectType TreeType() {
  ObjectType row = ControlRow<TSkTree>("tree", ObjectList::Tree);
  // The tree needs the resource loader as well as a parent, which the general CreateOn does not
  // pass.
  row.Create = [](TSkStract& s, QWidget* parent) -> QWidget* { return new TSkTree(s.Context().Loader, parent); };
  row.Bind = ClicksRun<TSkTree, &TSkTree::Clicked>;
  row.DefaultTheme = true;
  // A third field in an entry tells the manual checker how to read the value; entries without one
  // count as plain.
  row.SetKey = KeyBranch<TSkTree, kAnchor | kSkinObject>({
      {"min_width", MinWidthKey<TSkTree>},
      {"min_height", MinHeightKey<TSkTree>},
      {"max_width", MaxWidthKey<TSkTree>},
      {"max_height", MaxHeightKey<TSkTree>},
      {"action", TextKey<TSkTree, &TSkTree::ActionTemplate>, KeyValue::Action},
      {"load", [](PropertyTarget&, TSkTree& tree, const std::string& v) { tree.LoadContents(v); },
       KeyValue::ContentsList},
      {"bordur", [](PropertyTarget& t, TSkTree& tree, const std::string& v) { tree.SetBordered(t.Bool(v, true)); }},
      {"open_block",
       [](PropertyTarget& t, TSkTree& tree, const std::string& v) { tree.SetOpenBlock(t.Bool(v, false)); }},
      {"link_html", LinkView},
      {"color", [](PropertyTarget&, TSkTree& tree, const std::string& v) { SetTreeColor(tree, v); }},
      {"font", FontKey<TSkTree, QPalette::Text>},
      {"color_select",
       [](PropertyTarget&, TSkTree& tree, const std::string& v) { tree.SetSelectColor(ToQColor(ParseColor(v))); }},
      {"but_next", NavButtonKey<&TSkTree::SetNextButton>},
      {"but_prev", NavButtonKey<&TSkTree::SetPrevButton>},
  });
  // A node with a page gets the tree's action template filled with that page. A node without one,
  // such as a mere heading, gives an empty action, which runs nothing.
  row.Click = ClickOf<TSkTree>([](TSkStract&, TSkTree& t) {
    const std::string page = t.SelectedPage();
    return PlainAction(page.empty() ? "" : FillAction(t.ActionTemplate, page, true));
  });
  return row;
}

// Unlike the plain tree's row, this one asks for no default theme; its colours have keys of their
// own, for normal and selected items, tracking and scrolling.
ObjectType TreeExType() {
  ObjectType row = ControlRow<TSkTreeEx>("tree_ex", ObjectList::TreeEx);
  row.Create = [](TSkStract& s, QWidget* parent) -> QWidget* { return new TSkTreeEx(s.Context().Loader, parent); };
  row.Bind = BindTreeEx;
  // The "skin" entry at the end does nothing with its value; it is there so that the key is
  // accepted.
  row.SetKey = KeyBranch<TSkTreeEx, kAnchor>({
      {"action", TextKey<TSkTreeEx, &TSkTreeEx::ActionTemplate>, KeyValue::Action},
      {"load", [](PropertyTarget&, TSkTreeEx& tree, const std::string& v) { tree.LoadContents(v); },
       KeyValue::ContentsList},
      {"min_width", MinWidthKey<TSkTreeEx>},
      {"min_height", MinHeightKey<TSkTreeEx>},
      {"color_bg", TreeExColorKey<&TSkTreeEx::SetBackColor>},
      {"color_bg_select", TreeExColorKey<&TSkTreeEx::SetSelectBackColor>},
      {"color_text", TreeExColorKey<&TSkTreeEx::SetTextColor>},
      {"color_text_select", TreeExColorKey<&TSkTreeEx::SetSelectTextColor>},
      {"color_track",
       [](PropertyTarget&, TSkTreeEx& tree, const std::string& v) { tree.TrackColor = ToQColor(ParseColor(v)); }},
      {"color_scroll", TreeExColorKey<&TSkTreeEx::SetScrollColor>},
      {"check", [](PropertyTarget& t, TSkTreeEx& tree, const std::string& v) { tree.CheckBoxes = t.Bool(v, true); }},
      {"bordur", [](PropertyTarget& t, TSkTreeEx& tree, const std::string& v) { tree.SetBordered(t.Bool(v, true)); }},
      {"link_html",
       [](PropertyTarget& t, TSkTreeEx& tree, const std::string& v) {
         // Sets the same field as the view's "link_tree_ex", so the link can be written in the
         // section of whichever of the two is made later.
         if (TSkHtml* html = t.Stract.Get<TSkHtml>(v)) html->LinkedTreeEx = &tree;
       }},
      {"skin", [](PropertyTarget&, TSkTreeEx&, const std::string&) {}},
  });
  // Reached by a click and, through TreeExSelectionChanged, by a new selection; an item without a
  // page gives the empty action.
  row.Click = ClickOf<TSkTreeEx>([](TSkStract&, TSkTreeEx& t) {
    const std::string page = t.SelectedPage();
    return PlainAction(page.empty() ? "" : FillAction(t.ActionTemplate, page, true));
  });
  // Space inverts the focused item's mark; no action runs.
  row.Key = KeyOf<TSkTreeEx>([](TSkStract&, TSkTreeEx& t, int key) {
    if (key == 32) t.ToggleFocusedCheck();
    // An empty action, not none: none would say that the sender is of another class.
    return PlainAction("");
  });
  return row;
}

// The row has no Click, because a page's links run their actions through the handler that
// BindLinks sets.
ObjectType HtmlType() {
  ObjectType row = ControlRow<TSkHtml>("html", ObjectList::Html);
  row.Create = [](TSkStract& s, QWidget* parent) -> QWidget* {
    return new TSkHtml(s.Context().Loader, ShellOf(s), parent);
  };
  row.Bind = BindLinks;
  // "link_tree" and "label_title" store the look-up's result as it is, so a name that is not found
  // clears the link, while "link_tree_ex" keeps the earlier one. The minimum sizes go to the
  // view's own MinWidth and MinHeight, where the trees use the shared handlers.
  row.SetKey = KeyBranch<TSkHtml, kAnchor>({
      {"action", TextKey<TSkHtml, &TSkHtml::ActionPrefix>, KeyValue::Action},
      {"move_cursor", [](PropertyTarget& t, TSkHtml& h, const std::string& v) { h.SetDragScroll(t.Bool(v, false)); }},
      {"load", LoadPageKey},
      {"menu",
       [](PropertyTarget& t, TSkHtml& h, const std::string& v) { h.SetPopupMenu(t.Stract.Get<TSkPopMenu>(v)); }},
      {"link_tree_ex", LinkTreeExKey},
      {"link_tree",
       [](PropertyTarget& t, TSkHtml& h, const std::string& v) { h.LinkedTree = t.Stract.Get<TSkTree>(v); }},
      {"label_title",
       [](PropertyTarget& t, TSkHtml& h, const std::string& v) { h.TitleLabel = t.Stract.Get<TSkLabel>(v); }},
      {"font_name", [](PropertyTarget&, TSkHtml& h, const std::string& v) { h.SetDefFontName(v); }},
      {"font_size", [](PropertyTarget& t, TSkHtml& h, const std::string& v) { h.SetDefFontSize(t.Int(v)); }},
      {"min_width", [](PropertyTarget& t, TSkHtml& h, const std::string& v) { h.MinWidth = t.Extent(v); }},
      {"min_height", [](PropertyTarget& t, TSkHtml& h, const std::string& v) { h.MinHeight = t.Extent(v); }},
      {"move", MoveKey},
  });
  return row;
}

}  // namespace remont
