// SetProperty: the common keys of every object, from the last key to the first, then
// the type's own keys in file order.
#include "interpreter/PropertySetter.h"

#include <array>
#include <string_view>

#include "controls/ControlPlacement.h"
#include "controls/SkinnedWindow.h"
#include "ini/IniReader.h"
#include "interpreter/LoadWatch.h"
#include "interpreter/ObjectFactory.h"
#include "interpreter/ScreenInterpreter.h"
#include "platform/CursorTable.h"
#include "platform/QtColor.h"
#include "platform/QtText.h"
#include "support/CodePage.h"

namespace remont {
namespace {

// A percentage is understood only by types that supply SetPercent: for them "50%" arrives as the
// number 50. For other types the text goes whole to StrToInt, which rejects the "%" as not being a
// whole number.
void SetSize(PropertyTarget& t, bool width, const std::string& value) {
  if (t.Type.SetPercent && !value.empty() && value.back() == '%') {
    t.Type.SetPercent(t, width, StrToInt(value.substr(0, value.size() - 1)));
  } else if (width) {
    SetWidth(t.Control, StrToInt(value));
  } else {
    SetHeight(t.Control, StrToInt(value));
  }
}

struct CommonKey {
  std::string_view Key;
  void (*Apply)(PropertyTarget& t, const std::string& value);
};

// The keys every object reaches the setter with, the window included.
const std::array<CommonKey, 8> kCommonKeys{{
    {"top", [](PropertyTarget& t, const std::string& v) { SetTop(t.Control, StrToInt(v)); }},
    {"left", [](PropertyTarget& t, const std::string& v) { SetLeft(t.Control, StrToInt(v)); }},
    {"width", [](PropertyTarget& t, const std::string& v) { SetSize(t, true, v); }},
    {"height", [](PropertyTarget& t, const std::string& v) { SetSize(t, false, v); }},
    {"enabled", [](PropertyTarget& t, const std::string& v) { t.Control->setEnabled(ParseBool(v, true)); }},
    {"cursor",
     [](PropertyTarget& t, const std::string& v) {
       t.Control->setCursor(t.Interpreter.Context().Cursors.Cursor(CursorFromText(v)));
     }},
    {"visible", [](PropertyTarget& t, const std::string& v) { t.Control->setVisible(ParseBool(v, true)); }},
    {"align",
     [](PropertyTarget& t, const std::string& v) {
       // A window has no parent area to be aligned in, so the key is accepted there without
       // effect.
       if (!t.Control->isWindow()) SetAlign(t.Control, ParseAlign(v));
     }},
}};

// Expects the key already in lower case. A null result means the key is not a common one, which
// SetProperty uses to decide whether it is unknown.
const CommonKey* FindCommonKey(const std::string& key) {
  for (const CommonKey& k : kCommonKeys)
    if (key == k.Key) return &k;
  return nullptr;
}

bool IsStar(const std::string& field) { return field == "*"; }

// One side of an anchor: the new start and end edges, or none when both fields are "*".
struct Span {
  int Start, End;
};
// The end field is a distance from the parent's far edge, not a coordinate. In a parent of 400
// with a control of 100, "10" and "*" give 10 to 110, "*" and "20" give 280 to 380, and "10" and
// "20" stretch it from 10 to 380. At least one field must be a number; ParseAnchor checks that
// before calling.
Span AnchoredSpan(const std::string& startField, const std::string& endField, int parent, int length) {
  // Clamped first, so that no distance in a structure file makes the sums overflow.
  int start = IsStar(startField) ? 0 : ClampPosition(StrToInt(startField));
  int end = IsStar(endField) ? 0 : ClampPosition(StrToInt(endField));
  int newStart = IsStar(startField) ? parent - end - length : start;
  int newEnd = IsStar(endField) ? start + length : parent - end;
  return {newStart, newEnd};
}

}  // namespace

// The views point at string literals, so they stay valid after the call.
std::vector<std::string_view> CommonKeyNames() {
  std::vector<std::string_view> names;
  names.reserve(kCommonKeys.size());
  for (const CommonKey& k : kCommonKeys) names.push_back(k.Key);
  return names;
}

int PropertyTarget::Int(const std::string& value) const { return StrToInt(value); }

int PropertyTarget::Extent(const std::string& value) const { return ClampExtent(StrToInt(value)); }

bool PropertyTarget::Bool(const std::string& value, bool defaultValue) const { return ParseBool(value, defaultValue); }

void PropertyTarget::Anchor(const std::string& value) { ParseAnchor(Control, value, Type.Centrable); }

// Changes the font passed in and returns that same object. "Arial*10**b" sets family and size,
// leaves the colour, and makes the font bold.
FontSpec& ParseFont(FontSpec& font, const std::string& text) {
  std::string rest = text;
  std::string name = CutToken(rest, "*");
  std::string size = CutToken(rest, "*");
  std::string color = CutToken(rest, "*");
  if (!name.empty()) font.Font.setFamily(ToWide(name));
  if (!size.empty()) font.Font.setPointSize(StrToInt(size));
  if (!color.empty()) font.Color = ToQColor(ParseColor(color));
  // Styles are replaced as a set: once this field has text, a letter that is absent switches its
  // style off, so "b" also clears italic and underline.
  if (!rest.empty()) {
    std::string styles = AnsiLowerCase(rest);
    auto has = [&styles](char c) { return styles.find(c) != std::string::npos; };
    font.Font.setItalic(has('i'));
    font.Font.setBold(has('b'));
    font.Font.setUnderline(has('u'));
  }
  return font;
}

// Takes the sides in pairs, left with right and top with bottom. A pair with a distance in it gets
// a new span; a pair of two "*" keeps its place or, for a centrable control, is centred.
void ParseAnchor(QWidget* control, const std::string& text, bool centrable) {
  std::string rest = text;
  std::string left = CutToken(rest, " ");
  std::string top = CutToken(rest, " ");
  std::string right = CutToken(rest, " ");
  std::string bottom = CutToken(rest, " ");
  QSize client = ClientSize(control->parentWidget());
  bool horz = !IsStar(left) || !IsStar(right);
  bool vert = !IsStar(top) || !IsStar(bottom);
  // Every field is read before anything moves: a bad one leaves the control as it was.
  Span h = horz ? AnchoredSpan(left, right, client.width(), control->width()) : Span{};
  Span v = vert ? AnchoredSpan(top, bottom, client.height(), control->height()) : Span{};
  if (centrable && (!horz || !vert)) SetCentred(control, !horz, !vert);
  // Read only now, after the centring above, so that SetBounds does not undo a move made there.
  if (!horz) h = {control->x(), control->x() + control->width()};
  if (!vert) v = {control->y(), control->y() + control->height()};
  // Flags are added to those the control already has. When the anchor comes from a section,
  // SetProperty has cleared them first, so just the sides with a distance count.
  AnchorSet anchors = AnchorsOf(control);
  if (!IsStar(left)) anchors |= AnchorLeft;
  if (!IsStar(right)) anchors |= AnchorRight;
  if (!IsStar(top)) anchors |= AnchorTop;
  if (!IsStar(bottom)) anchors |= AnchorBottom;
  SetBounds(control, QRect(h.Start, v.Start, h.End - h.Start, v.End - v.Start));
  SetAnchors(control, anchors);
}

void ScreenInterpreter::SetProperty(QWidget* control, const std::string& name, const std::string& type) {
  SplashScreen.Step();
  std::string keyword = AnsiLowerCase(type);
  const ObjectType* row = Ctx.Types.Find(keyword);
  StringList keys = Reading->Structure().ReadSection(name);
  // An empty section or a type without a row changes nothing, though the splash screen has already
  // advanced a step.
  if (keys.empty() || !row) return;
  bool placed = !control->isWindow();
  AnchorSet remembered = placed ? AnchorsOf(control) : 0;
  // Cleared while the keys are applied, so that at the end a value other than 0 can only come from
  // this section.
  if (placed) SetAnchors(control, 0);
  SetCommonProperties(control, name, keys, *row);
  PropertyTarget target{*this, control, name, *row};
  // Common keys come through here a second time, so a type's own branch can react to them after
  // the common handling is done.
  for (const std::string& key : keys) {
    std::string k = AnsiLowerCase(key);
    // These two are not properties, so they must not reach the type's branch or be reported as
    // unknown.
    if (k == "type" || k == "master") continue;
    // A key whose value throws is known.
    bool own = static_cast<bool>(row->SetKey);
    // own starts as true and is overwritten only when SetKey returns; an exception skips the
    // assignment and leaves it true.
    if (own) Watched(name, key, [&] { own = row->SetKey(target, k, Reading->Structure().ReadString(name, key, "")); });
    if (!own && Watch && !FindCommonKey(k)) Watch->UnknownKey(name, key);
  }
  // A section that set no anchors gets back those the control had before; one that did set some
  // keeps its own.
  if (placed && remembered != 0 && AnchorsOf(control) == 0) SetAnchors(control, remembered);
}

// Walks the section backwards: with left above width in the file, width is applied first. Each key
// is watched separately, so a bad value is tied to its own key.
void ScreenInterpreter::SetCommonProperties(QWidget* control, const std::string& name, const StringList& keys,
                                            const ObjectType& type) {
  PropertyTarget target{*this, control, name, type};
  for (auto it = keys.rbegin(); it != keys.rend(); ++it)
    if (const CommonKey* common = FindCommonKey(AnsiLowerCase(*it)))
      Watched(name, *it, [&] { common->Apply(target, Reading->Structure().ReadString(name, *it, "")); });
}

}  // namespace remont
