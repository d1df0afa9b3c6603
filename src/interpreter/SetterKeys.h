#pragma once
// What the setter branches of the control types are made of: a table of keys per control
// class, and the keys that many classes share.
#include <QPalette>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/ControlLook.h"
#include "interpreter/ObjectFactory.h"
#include "interpreter/PropertySetter.h"
#include "platform/QtText.h"

namespace remont {

class ScreenInterpreter;

template <class T>
struct ControlKey {
  std::string_view Key;
  void (*Apply)(PropertyTarget& t, T& control, const std::string& value);
  KeyValue Value = KeyValue::Plain;
};

// The branch of a type: a key of the table acts on a control of class T; a control of
// another class knows no key.
template <class T>
KeySetter KeyBranch(std::vector<ControlKey<T>> keys) {
  std::vector<KeyValueRow> values;
  values.reserve(keys.size());
  for (const ControlKey<T>& k : keys) values.push_back({k.Key, k.Value});
  KeySetter branch = [keys = std::move(keys)](PropertyTarget& t, const std::string& key, const std::string& value) {
    T* control = qobject_cast<T*>(t.Control);
    if (!control) return false;
    for (const ControlKey<T>& k : keys) {
      if (key != k.Key) continue;
      k.Apply(t, *control, value);
      return true;
    }
    return false;
  };
  branch.Values = std::move(values);
  return branch;
}

// The first "*"-field, when not empty, becomes the theme object.
void SetSkinObject(QWidget& control, const std::string& value);
// The theme object, then the theme file of the second field: the control takes it when
// this screen loads that file for the first time, else keeps the screen's theme.
void SetSkinObjectAndFile(ScreenInterpreter& interpreter, QWidget& control, const std::string& value);
// The theme file the first time a screen names it (each file is loaded once); an
// unreadable one is reported and gives nothing.
class ThemeLink;
ThemeLink* NewThemeFile(ScreenInterpreter& interpreter, const std::string& file);
// The font by ParseFont; a colour goes to the palette role the control's text is drawn in.
void SetControlFont(QWidget& control, QPalette::ColorRole role, const std::string& value);

template <class T>
void AnchorKey(PropertyTarget& t, T&, const std::string& v) {
  t.Anchor(v);
}
template <class T>
void HintKey(PropertyTarget&, T& c, const std::string& v) {
  c.setToolTip(ToWide(v));
}
// A label made before this control names it to a screen reader.
void LabelKey(PropertyTarget& t, QWidget& control, const std::string& label);
template <class T>
void TiedLabelKey(PropertyTarget& t, T& c, const std::string& v) {
  LabelKey(t, c, v);
}
template <class T>
void CaptionKey(PropertyTarget&, T& c, const std::string& v) {
  c.setText(ToWide(v));
}
template <class T>
void CheckKey(PropertyTarget& t, T& c, const std::string& v) {
  c.setChecked(t.Bool(v, false));
}
template <class T>
void TransparentKey(PropertyTarget& t, T& c, const std::string& v) {
  SetTransparent(&c, t.Bool(v, true));
}
template <class T>
void SkinObjectKey(PropertyTarget&, T& c, const std::string& v) {
  SetSkinObject(c, v);
}
template <class T>
void SkinFileKey(PropertyTarget& t, T& c, const std::string& v) {
  SetSkinObjectAndFile(t.Interpreter, c, v);
}
template <class T, QPalette::ColorRole Role>
void FontKey(PropertyTarget&, T& c, const std::string& v) {
  SetControlFont(c, Role, v);
}
// An action string or template kept on the control.
template <class T, std::string T::*Field>
void TextKey(PropertyTarget&, T& c, const std::string& v) {
  c.*Field = v;
}
// The keys many control types share, written once here; a row names those it takes.
enum SharedKeys : unsigned {
  WithAnchor = 1u << 0,      // "anchor": placed within its parent
  WithHint = 1u << 1,        // "hint": its tooltip
  WithCaption = 1u << 2,     // "caption": its text
  WithSkinObject = 1u << 3,  // "skin": its theme object
  WithSkinFile = 1u << 4,    // "skin": its theme object and a theme file of its own
  WithLabel = 1u << 5,       // "label": the label that names it to a screen reader
};

// The branch of a type with the shared keys it takes besides its own; an own key of the
// same name comes first.
template <class T, unsigned Shared>
auto KeyBranch(std::vector<ControlKey<T>> own) {
  if constexpr ((Shared & WithAnchor) != 0) own.push_back({"anchor", AnchorKey<T>});
  if constexpr ((Shared & WithHint) != 0) own.push_back({"hint", HintKey<T>});
  if constexpr ((Shared & WithCaption) != 0) own.push_back({"caption", CaptionKey<T>});
  if constexpr ((Shared & WithSkinObject) != 0) own.push_back({"skin", SkinObjectKey<T>});
  if constexpr ((Shared & WithSkinFile) != 0) own.push_back({"skin", SkinFileKey<T>});
  if constexpr ((Shared & WithLabel) != 0) own.push_back({"label", TiedLabelKey<T>});
  return KeyBranch<T>(std::move(own));
}

template <class T>
void MinWidthKey(PropertyTarget& t, T& c, const std::string& v) {
  c.setMinimumWidth(t.Extent(v));
}
template <class T>
void MaxWidthKey(PropertyTarget& t, T& c, const std::string& v) {
  c.setMaximumWidth(t.Extent(v));
}
template <class T>
void MinHeightKey(PropertyTarget& t, T& c, const std::string& v) {
  c.setMinimumHeight(t.Extent(v));
}

}  // namespace remont
