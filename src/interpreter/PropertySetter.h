#pragma once
// What a type's branch of the property setter works on, and the value forms the keys
// share.
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "controls/FontSpec.h"

namespace remont {

class ScreenInterpreter;
struct ObjectType;

struct PropertyTarget {
  ScreenInterpreter& Interpreter;
  QWidget* Control;
  const std::string& Name;  // the section
  const ObjectType& Type;

  // An integer key: anything but a whole number throws ConversionError.
  int Int(const std::string& value) const;
  // A width or height key: an integer key limited to what a screen can hold.
  int Extent(const std::string& value) const;
  bool Bool(const std::string& value, bool defaultValue) const;
  // "left top right bottom", each a distance or "*".
  void Anchor(const std::string& value);
};

// The keys every object reaches the setter with, the window included.
std::vector<std::string_view> CommonKeyNames();

// name "*" size "*" colour "*" styles; empty fields leave that part as it was.
FontSpec& ParseFont(FontSpec& font, const std::string& text);

// Places control by an anchor value within its parent (see PropertyTarget::Anchor);
// centrable controls with both fields of a side "*" are centred on that side.
void ParseAnchor(QWidget* control, const std::string& text, bool centrable);

}  // namespace remont
