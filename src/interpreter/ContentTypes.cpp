// The content controls beside the page view: the bar diagram, the grids and the picture
// strip.
#include <QAbstractButton>
#include <QPointer>

#include "archive/Resources.h"
#include "controls/TSkDiagram.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/SetterKeys.h"
#include "platform/CursorTable.h"
#include "platform/QtColor.h"
#include "support/Paths.h"
#include "support/UserPrompts.h"
#include "views/TListImg.h"
#include "views/TSkGrid.h"
#include "views/TSkHtmlGrid.h"

namespace remont {
namespace {

// The field is a template argument, so one function body serves each colour key and needs no
// captured state.
template <QColor TskDiagram::*Field>
void DiagramColorKey(PropertyTarget&, TskDiagram& d, const std::string& v) {
  d.*Field = ToQColor(ParseColor(v));
}

template <int TskDiagram::*Field>
void DiagramIntKey(PropertyTarget& t, TskDiagram& d, const std::string& v) {
  // Written straight into the field, without a setter; a value that needs more work than storing,
  // such as the maximum or the row height, has its own lambda in DiagramType.
  d.*Field = t.Int(v);
}

template <TFont TskDiagram::*Field>
void DiagramFontKey(PropertyTarget&, TskDiagram& d, const std::string& v) {
  // The font is changed in place through a reference, which the widget cannot notice, so the
  // repaint has to be asked for.
  ParseFont(d.*Field, v);
  d.update();
}

// The data file lies on the disk; a relative name is taken from the program folder.
void DiagramLoadKey(PropertyTarget& t, TskDiagram& d, const std::string& v) {
  d.LoadFile(FullPath(v), t.Stract.Context().Prompts);
}

// Any of the three colours makes the grid draw its cells itself.
template <QColor TSkGrid::*Field>
void GridColorKey(PropertyTarget&, TSkGrid& g, const std::string& v) {
  g.*Field = ToQColor(ParseColor(v));
  // Storing the colour is not enough, since it is used by the grid's own drawing. The draw_line
  // key only sets ColorByRow and does not switch that drawing on.
  g.SetOwnDraw(true);
}

template <TFont TSkGrid::*Field>
void GridFontKey(PropertyTarget&, TSkGrid& g, const std::string& v) {
  ParseFont(g.*Field, v);
  // A scrolling view paints its cells on the viewport, so updating the grid widget itself would
  // not redraw them.
  g.viewport()->update();
}

void GridLoadKey(PropertyTarget& t, TSkGrid& g, const std::string& v) {
  std::string text;
  // Unlike the diagram's data file, the text comes through the context's loader. When it comes
  // back empty the cells are left as they were, not cleared.
  t.Stract.Context().Loader.LoadResource(text, v);
  if (!text.empty()) g.LoadCells(SplitLines(text));
}

template <std::string TGridHtml::*Field>
void HtmlGridTextKey(PropertyTarget&, TskHtmlGrid& g, const std::string& v) {
  // Colours stay as the text of the key, without ParseColor, because the model's fields are
  // strings.
  g.Model.*Field = v;
}

template <int TGridHtml::*Field>
void HtmlGridIntKey(PropertyTarget& t, TskHtmlGrid& g, const std::string& v) {
  g.Model.*Field = t.Int(v);
}

// The table is built once, after all its keys.
void HoldBuild(TSkStract&, QWidget* control) { static_cast<TskHtmlGrid*>(control)->SetBuildEnabled(false); }
// Must stay paired with HoldBuild: a row that set only BeforeKeys would leave building switched
// off for good.
void ReleaseBuild(TSkStract&, QWidget* control) { static_cast<TskHtmlGrid*>(control)->SetBuildEnabled(true); }

// The button's clicks no longer run on the screen: they step the strip.
template <void (TListImg::*Set)(QAbstractButton*)>
void StripButtonKey(PropertyTarget& t, TListImg& strip, const std::string& name) {
  // An unknown name and a control that is not a button both end as null here, and the strip then
  // stays without that button. The button has to exist already when this key is read.
  auto* button = qobject_cast<QAbstractButton*>(t.Stract.GetControl(name));
  if (!button) return;
  // The null slot drops every clicked connection from this button to the screen. BindClick
  // connects a lambda, which cannot be named for a disconnect, but it passes the screen as
  // receiver, and that is what matches here. Without this a click would both step the strip and
  // run the button's own action.
  QObject::disconnect(button, &QAbstractButton::clicked, &t.Stract, nullptr);
  (strip.*Set)(button);
}

// "first*second": the mark's picture, and the one shown at the end of the strip.
template <std::string TStripPage::*Mark, std::string TStripPage::*EndMark>
void StripMarkKey(PropertyTarget&, TListImg& strip, const std::string& v) {
  // Fields count from 1: "next.gif*end.gif" puts "next.gif" into Mark and "end.gif" into EndMark.
  // For the prev_gif key the end meant is the first page of the strip, hence PrevFirstImage.
  strip.Strip.*Mark = StarField(v, 1);
  strip.Strip.*EndMark = StarField(v, 2);
}

// The strip's choices run on the screen as the page view's links do.
void BindStrip(TSkStract& s, QWidget* control) {
  // OnAction is a plain callback and not a Qt connection, so Qt does not cut it when the screen is
  // destroyed. The QPointer turns null instead, and a late choice is dropped.
  QPointer<TSkStract> screen(&s);
  auto* strip = static_cast<TListImg*>(control);
  strip->ZoomCursor = s.Context().Cursors.Cursor(141);
  strip->OnAction = [screen](const RHelpAction& action) {
    // Guarded keeps an exception thrown by the action from travelling back through the strip into
    // Qt's event loop.
    if (screen) screen->Guarded([&] { screen->ExecuteAction(action); });
  };
}

}  // namespace

ObjectType GridType() {
  ObjectType row = ControlRow<TSkGrid>("grid", ObjectList::Grid);
  row.SetKey = KeyBranch<TSkGrid, kAnchor | kSkinObject>({
      {"action", TextKey<TSkGrid, &TSkGrid::Action>, KeyValue::Action},
      {"font_fix", GridFontKey<&TSkGrid::FixFont>},
      {"font_cell", GridFontKey<&TSkGrid::CellFont>},
      {"color_noteven", GridColorKey<&TSkGrid::NotEvenColor>},
      {"color_even", GridColorKey<&TSkGrid::EvenColor>},
      {"color_fix", GridColorKey<&TSkGrid::FixColor>},
      {"draw_line", [](PropertyTarget& t, TSkGrid& g, const std::string& v) { g.ColorByRow = t.Bool(v, false); }},
      {"width_fix", [](PropertyTarget& t, TSkGrid& g, const std::string& v) { g.SetFixWidth(t.Extent(v)); }},
      {"print_column", [](PropertyTarget& t, TSkGrid& g, const std::string& v) { g.PrintColumns = t.Int(v); }},
      {"width_cell", [](PropertyTarget& t, TSkGrid& g, const std::string& v) { g.SetDefaultColWidth(t.Extent(v)); }},
      {"load", GridLoadKey},
  });
  return row;
}

ObjectType HtmlGridType() {
  ObjectType row = ControlRow<TskHtmlGrid>("html_grid", ObjectList::HtmlGrid);
  row.Create = [](TSkStract& s, QWidget* parent) -> QWidget* {
    return new TskHtmlGrid(s.Context().Loader, ShellOf(s), parent);
  };
  // The keys below change the model one at a time; with building held, no table is made from
  // half-read settings such as a line count without its cell count.
  row.BeforeKeys = HoldBuild;
  row.AfterKeys = ReleaseBuild;
  row.SetKey = KeyBranch<TskHtmlGrid, kAnchor>({
      {"width_table", HtmlGridIntKey<&TGridHtml::TableWidth>},
      {"height_table", HtmlGridIntKey<&TGridHtml::TableHeight>},
      {"center", [](PropertyTarget& t, TskHtmlGrid& g, const std::string& v) { g.Centered = t.Bool(v, false); }},
      {"load", [](PropertyTarget&, TskHtmlGrid& g, const std::string& v) { g.LoadGrid(v); }},
      {"line", [](PropertyTarget& t, TskHtmlGrid& g, const std::string& v) { g.Model.SetLineCount(t.Int(v)); }},
      {"row", [](PropertyTarget& t, TskHtmlGrid& g, const std::string& v) { g.Model.SetCellCount(t.Int(v)); }},
      {"color_bordur", HtmlGridTextKey<&TGridHtml::BorderColor>},
      {"color_even", HtmlGridTextKey<&TGridHtml::EvenColor>},
      {"color_noteven", HtmlGridTextKey<&TGridHtml::NotEvenColor>},
      {"color_line",
       [](PropertyTarget& t, TskHtmlGrid& g, const std::string& v) { g.Model.ColorByRow = t.Bool(v, true); }},
      {"size_bordur", HtmlGridIntKey<&TGridHtml::CellSpacing>},
      {"font_name", [](PropertyTarget&, TskHtmlGrid& g, const std::string& v) { g.SetDefFontName(v); }},
      {"font_size", [](PropertyTarget& t, TskHtmlGrid& g, const std::string& v) { g.SetDefFontSize(t.Int(v)); }},
      {"width_one_row", HtmlGridIntKey<&TGridHtml::FirstColWidth>},
      {"width_row", HtmlGridIntKey<&TGridHtml::ColWidth>},
  });
  return row;
}

// The diagram's keys mix two routes: max and height_line go through setters, while colours, margin
// and separate are stored directly in the fields.
ObjectType DiagramType() {
  ObjectType row = ControlRow<TskDiagram>("diagram", ObjectList::Diagram);
  row.SetKey = KeyBranch<TskDiagram, kAnchor | kHint>({
      {"max", [](PropertyTarget& t, TskDiagram& d, const std::string& v) { d.SetMax(t.Int(v)); }},
      {"height_line", [](PropertyTarget& t, TskDiagram& d, const std::string& v) { d.SetRowHeight(t.Extent(v)); }},
      {"color_separat", DiagramColorKey<&TskDiagram::SeparatorColor>},
      {"color_polosa", DiagramColorKey<&TskDiagram::BarColor>},
      {"font_caption", DiagramFontKey<&TskDiagram::CaptionFont>},
      {"font_number", DiagramFontKey<&TskDiagram::NumberFont>},
      {"margin", DiagramIntKey<&TskDiagram::Margin>},
      {"separate", DiagramIntKey<&TskDiagram::SeparatorHeight>},
      {"load", DiagramLoadKey},
  });
  return row;
}

ObjectType ListImgType() {
  ObjectType row = ControlRow<TListImg>("list_img", ObjectList::ListImg);
  row.Create = [](TSkStract& s, QWidget* parent) -> QWidget* {
    return new TListImg(s.Context().Loader, ShellOf(s), parent);
  };
  // Replaces the usual click binding: the strip reports a ready action through its callback, so
  // its choices reach ExecuteAction without passing through ControlClicked and the type table.
  row.Bind = BindStrip;
  // The load key runs under Guarded, so a failure while reading the items is dealt with by the
  // screen there and does not break off the reading of the keys. The button keys look their
  // controls up by name, so those buttons must stand before the strip in the structure file.
  row.SetKey = KeyBranch<TListImg, kAnchor>({
      {"action", TextKey<TListImg, &TListImg::ActionPrefix>, KeyValue::Action},
      {"color", [](PropertyTarget&, TListImg& l, const std::string& v) { l.SetColor(ToQColor(ParseColor(v))); }},
      {"center", [](PropertyTarget& t, TListImg& l, const std::string& v) { l.Strip.Centered = t.Bool(v, false); }},
      {"scroll", [](PropertyTarget& t, TListImg& l, const std::string& v) { l.SetScroll(t.Bool(v, false)); }},
      {"load", [](PropertyTarget& t, TListImg& l, const std::string& v) { t.Stract.Guarded([&] { l.LoadItems(v); }); }},
      {"next_button", StripButtonKey<&TListImg::SetNextButton>},
      {"prev_button", StripButtonKey<&TListImg::SetPrevButton>},
      {"next_gif", StripMarkKey<&TStripPage::NextImage, &TStripPage::NextLastImage>},
      {"prev_gif", StripMarkKey<&TStripPage::PrevImage, &TStripPage::PrevFirstImage>},
  });
  return row;
}

}  // namespace remont
