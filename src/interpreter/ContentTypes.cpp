// The content controls beside the page view: the bar diagram, the grids and the picture
// strip.
#include "controls/SkDiagram.h"
#include "interpreter/ControlEvents.h"
#include "interpreter/ControlTypes.h"
#include "interpreter/InterpreterContext.h"
#include "interpreter/SetterKeys.h"
#include "platform/QtColor.h"
#include "support/Paths.h"
#include "support/UserPrompts.h"

namespace remont {
namespace {

template <QColor TskDiagram::*Field>
void DiagramColorKey(PropertyTarget&, TskDiagram& d, const std::string& v) {
  d.*Field = ToQColor(ParseColor(v));
}

template <int TskDiagram::*Field>
void DiagramIntKey(PropertyTarget& t, TskDiagram& d, const std::string& v) {
  d.*Field = t.Int(v);
}

template <TFont TskDiagram::*Field>
void DiagramFontKey(PropertyTarget&, TskDiagram& d, const std::string& v) {
  ParseFont(d.*Field, v);
  d.update();
}

// The data file lies on the disk; a relative name is taken from the program folder.
void DiagramLoadKey(PropertyTarget& t, TskDiagram& d, const std::string& v) {
  d.LoadFile(FullPath(v), t.Stract.Context().Prompts);
}

}  // namespace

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

}  // namespace remont
