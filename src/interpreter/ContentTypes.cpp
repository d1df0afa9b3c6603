// The content controls beside the page view: the bar diagram, the grids and the picture
// strip.
#include <QAbstractButton>
#include <QPointer>

#include "archive/ResourceLoader.h"
#include "controls/BarDiagram.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/SetterKeys.h"
#include "platform/CursorTable.h"
#include "platform/QtColor.h"
#include "support/Paths.h"
#include "support/UserPrompts.h"
#include "views/HtmlGrid.h"
#include "views/PictureStrip.h"
#include "views/TextGrid.h"

namespace remont {
namespace {

// The field is a template argument, so one body gives a separate plain function for each colour
// key, in the form the key table takes.
template <QColor BarDiagram::*Field>
void DiagramColorKey(PropertyTarget&, BarDiagram& d, const std::string& v) {
  d.*Field = ToQColor(ParseColor(v));
}

// The number is stored as Int reads it. The row height goes through Extent instead, so the two
// kinds of key are not interchangeable.
template <int BarDiagram::*Field>
void DiagramIntKey(PropertyTarget& t, BarDiagram& d, const std::string& v) {
  d.*Field = t.Int(v);
}

template <FontSpec BarDiagram::*Field>
void DiagramFontKey(PropertyTarget&, BarDiagram& d, const std::string& v) {
  // The font is parsed into the diagram's own field. The update that follows only schedules a
  // repaint, so several font keys in a row can share one.
  ParseFont(d.*Field, v);
  d.update();
}

// The diagram reads the file itself and gets the screen's prompts for that, whereas the grid below
// is given text already loaded.
void DiagramLoadKey(PropertyTarget& t, BarDiagram& d, const std::string& v) {
  d.LoadFile(v, t.Interpreter.Context().Prompts);
}

// Any of the three colours makes the grid draw its cells itself.
template <QColor TextGrid::*Field>
void GridColorKey(PropertyTarget&, TextGrid& g, const std::string& v) {
  g.*Field = ToQColor(ParseColor(v));
  // No key of the grid turns own drawing off again, so one colour is enough and the order of the
  // three does not matter.
  g.SetOwnDraw(true);
}

template <FontSpec TextGrid::*Field>
void GridFontKey(PropertyTarget&, TextGrid& g, const std::string& v) {
  ParseFont(g.*Field, v);
  // The cells are painted on the viewport, so the repaint is asked of it; updating the grid widget
  // itself would not redraw them.
  g.viewport()->update();
}

void GridLoadKey(PropertyTarget& t, TextGrid& g, const std::string& v) {
  std::string text;
  t.Interpreter.Context().Loader.LoadResource(text, v);
  // Empty text leaves the cells as they were, so a resource that gives nothing does not clear the
  // grid.
  if (!text.empty()) g.LoadCells(text);
}

// Only the model changes here. The visible table follows when building is allowed again after the
// last key.
template <std::string GridTable::*Field>
void HtmlGridTextKey(PropertyTarget&, HtmlGrid& g, const std::string& v) {
  g.Model.*Field = v;
}

// As with the text fields, the number just waits in the model for the build, so these keys can
// come in any order among themselves.
template <int GridTable::*Field>
void HtmlGridIntKey(PropertyTarget& t, HtmlGrid& g, const std::string& v) {
  g.Model.*Field = t.Int(v);
}

// The table is built once, after all its keys.
void HoldBuild(ScreenInterpreter&, QWidget* control) { static_cast<HtmlGrid*>(control)->SetBuildEnabled(false); }
// The counterpart of HoldBuild: a row that sets one must set the other, or the grid would stay
// with building switched off.
void ReleaseBuild(ScreenInterpreter&, QWidget* control) { static_cast<HtmlGrid*>(control)->SetBuildEnabled(true); }

// The button's clicks no longer run on the screen: they step the strip.
template <void (PictureStrip::*Set)(QAbstractButton*)>
void StripButtonKey(PropertyTarget& t, PictureStrip& strip, const std::string& name) {
  // The cast also takes a null, so a name that is not found and a control that is not a button end
  // the same way: the key does nothing.
  auto* button = qobject_cast<QAbstractButton*>(t.Interpreter.Lookups().GetControl(name));
  if (!button) return;
  // The null slot drops every connection from clicked to this screen, while connections to other
  // receivers stay. Only those already made are cut, so the button has to be bound before this key
  // is read. Without this, one click would both run the button's action and step the strip.
  QObject::disconnect(button, &QAbstractButton::clicked, &t.Interpreter, nullptr);
  (strip.*Set)(button);
}

// "first*second": the mark's picture, and the one shown at the end of the strip.
template <std::string PictureStripLayout::*Mark, std::string PictureStripLayout::*EndMark>
void StripMarkKey(PropertyTarget&, PictureStrip& strip, const std::string& v) {
  // Fields count from 1: "a.gif*b.gif" under next_gif puts a.gif into NextImage and b.gif into
  // NextLastImage.
  strip.Strip.*Mark = StarField(v, 1);
  strip.Strip.*EndMark = StarField(v, 2);
}

// The strip's choices run on the screen as the page view's links do.
void BindStrip(ScreenInterpreter& s, QWidget* control) {
  // The callback is stored in the strip and may be called when the screen is gone. The QPointer
  // then reads as null and the choice does nothing, where a plain reference would dangle.
  QPointer<ScreenInterpreter> screen(&s);
  auto* strip = static_cast<PictureStrip*>(control);
  strip->ZoomCursor = s.Context().Cursors.Cursor(141);
  strip->OnAction = [screen](const ParsedAction& action) {
    if (screen) screen->Guarded([&] { screen->ExecuteAction(action); });
  };
}

ObjectType GridType() {
  ObjectType row = ControlRow<TextGrid>("grid", ObjectList::Grid);
  // Widths are read with Extent, the number of printed columns with Int. The draw_line key only
  // sets how the colours alternate; it does not switch on own drawing, which takes one of the
  // colour keys.
  row.SetKey = KeyBranch<TextGrid, WithAnchor | WithSkinObject>({
      {"action", TextKey<TextGrid, &TextGrid::Action>, KeyValue::Action},
      {"font_fix", GridFontKey<&TextGrid::FixFont>},
      {"font_cell", GridFontKey<&TextGrid::CellFont>},
      {"color_noteven", GridColorKey<&TextGrid::NotEvenColor>},
      {"color_even", GridColorKey<&TextGrid::EvenColor>},
      {"color_fix", GridColorKey<&TextGrid::FixColor>},
      {"draw_line", [](PropertyTarget& t, TextGrid& g, const std::string& v) { g.ColorByRow = t.Bool(v, false); }},
      {"width_fix", [](PropertyTarget& t, TextGrid& g, const std::string& v) { g.SetFixWidth(t.Extent(v)); }},
      {"print_column", [](PropertyTarget& t, TextGrid& g, const std::string& v) { g.PrintColumns = t.Int(v); }},
      {"width_cell", [](PropertyTarget& t, TextGrid& g, const std::string& v) { g.SetDefaultColWidth(t.Extent(v)); }},
      {"load", GridLoadKey},
  });
  return row;
}

ObjectType HtmlGridType() {
  ObjectType row = ControlRow<HtmlGrid>("html_grid", ObjectList::HtmlGrid);
  // The grid needs the loader and the shell besides its parent, so the row replaces the way
  // ControlRow makes the control.
  row.Create = [](ScreenInterpreter& s, QWidget* parent) -> QWidget* {
    return new HtmlGrid(s.Context().Loader, ShellOf(s), parent);
  };
  // Building is off from before the first key until after the last, so the size, line and cell
  // keys may come in any order and the table is made from their final values.
  row.BeforeKeys = HoldBuild;
  row.AfterKeys = ReleaseBuild;
  // In these key names "row" stands for what the model calls a cell or column: "row" sets the cell
  // count, "width_row" the column width and "width_one_row" the width of the first column, while
  // "line" sets the number of lines. The name and size of the font go through the grid's setters,
  // not straight into the model.
  row.SetKey = KeyBranch<HtmlGrid, WithAnchor>({
      {"width_table", HtmlGridIntKey<&GridTable::TableWidth>},
      {"height_table", HtmlGridIntKey<&GridTable::TableHeight>},
      {"center", [](PropertyTarget& t, HtmlGrid& g, const std::string& v) { g.Centered = t.Bool(v, false); }},
      {"load", [](PropertyTarget&, HtmlGrid& g, const std::string& v) { g.LoadGrid(v); }},
      {"line", [](PropertyTarget& t, HtmlGrid& g, const std::string& v) { g.Model.SetLineCount(t.Int(v)); }},
      {"row", [](PropertyTarget& t, HtmlGrid& g, const std::string& v) { g.Model.SetCellCount(t.Int(v)); }},
      {"color_bordur", HtmlGridTextKey<&GridTable::BorderColor>},
      {"color_even", HtmlGridTextKey<&GridTable::EvenColor>},
      {"color_noteven", HtmlGridTextKey<&GridTable::NotEvenColor>},
      {"color_line",
       [](PropertyTarget& t, HtmlGrid& g, const std::string& v) { g.Model.ColorByRow = t.Bool(v, true); }},
      {"size_bordur", HtmlGridIntKey<&GridTable::CellSpacing>},
      {"font_name", [](PropertyTarget&, HtmlGrid& g, const std::string& v) { g.SetDefFontName(v); }},
      {"font_size", [](PropertyTarget& t, HtmlGrid& g, const std::string& v) { g.SetDefFontSize(t.Int(v)); }},
      {"width_one_row", HtmlGridIntKey<&GridTable::FirstColWidth>},
      {"width_row", HtmlGridIntKey<&GridTable::ColWidth>},
  });
  return row;
}

ObjectType DiagramType() {
  ObjectType row = ControlRow<BarDiagram>("diagram", ObjectList::Diagram);
  // The largest value and the row height go through setters, while colours, margin and separator
  // are written straight into fields. A field that comes to need a follow-up step when it changes
  // would have to leave the shared templates, as the fonts do with their repaint.
  row.SetKey = KeyBranch<BarDiagram, WithAnchor | WithHint>({
      {"max", [](PropertyTarget& t, BarDiagram& d, const std::string& v) { d.SetMax(t.Int(v)); }},
      {"height_line", [](PropertyTarget& t, BarDiagram& d, const std::string& v) { d.SetRowHeight(t.Extent(v)); }},
      {"color_separat", DiagramColorKey<&BarDiagram::SeparatorColor>},
      {"color_polosa", DiagramColorKey<&BarDiagram::BarColor>},
      {"font_caption", DiagramFontKey<&BarDiagram::CaptionFont>},
      {"font_number", DiagramFontKey<&BarDiagram::NumberFont>},
      {"margin", DiagramIntKey<&BarDiagram::Margin>},
      {"separate", DiagramIntKey<&BarDiagram::SeparatorHeight>},
      {"load", DiagramLoadKey},
  });
  return row;
}

ObjectType ListImgType() {
  ObjectType row = ControlRow<PictureStrip>("list_img", ObjectList::ListImg);
  // Like the HTML grid, the strip is made with the loader and the shell, which ControlRow's own
  // way of making a control does not supply here.
  row.Create = [](ScreenInterpreter& s, QWidget* parent) -> QWidget* {
    return new PictureStrip(s.Context().Loader, ShellOf(s), parent);
  };
  // The strip reports a choice through its OnAction callback and not a click signal, so it has its
  // own binding, and the row sets no Click.
  row.Bind = BindStrip;
  // The button keys look their buttons up while the keys are read, so those buttons must exist by
  // then. Loading runs inside Guarded, as the strip's actions do. Centring and the marks are
  // written into the strip's layout, whereas colour and scrolling go through setters.
  row.SetKey = KeyBranch<PictureStrip, WithAnchor>({
      {"action", TextKey<PictureStrip, &PictureStrip::ActionPrefix>, KeyValue::Action},
      {"color", [](PropertyTarget&, PictureStrip& l, const std::string& v) { l.SetColor(ToQColor(ParseColor(v))); }},
      {"center", [](PropertyTarget& t, PictureStrip& l, const std::string& v) { l.Strip.Centered = t.Bool(v, false); }},
      {"scroll", [](PropertyTarget& t, PictureStrip& l, const std::string& v) { l.SetScroll(t.Bool(v, false)); }},
      {"load", [](PropertyTarget& t, PictureStrip& l,
                  const std::string& v) { t.Interpreter.Guarded([&] { l.LoadItems(v); }); }},
      {"next_button", StripButtonKey<&PictureStrip::SetNextButton>},
      {"prev_button", StripButtonKey<&PictureStrip::SetPrevButton>},
      {"next_gif", StripMarkKey<&PictureStripLayout::NextImage, &PictureStripLayout::NextLastImage>},
      {"prev_gif", StripMarkKey<&PictureStripLayout::PrevImage, &PictureStripLayout::PrevFirstImage>},
  });
  return row;
}

}  // namespace

// Only what is added here becomes known to the table; the row functions above are local to this
// file and have no other caller.
void AddContentTypes(ObjectTypeTable& table) {
  table.Add(GridType());
  table.Add(HtmlGridType());
  table.Add(DiagramType());
  table.Add(ListImgType());
}

}  // namespace remont
