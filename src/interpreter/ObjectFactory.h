#pragma once
// The factory's type table: one row per object type keyword says how the object is
// made, bound, themed, set up and listed. Adding a type is adding a row.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/ObjectLists.h"

namespace remont {

class TSkStract;
struct PropertyTarget;

enum class MakeKind {
  Window,   // the keys go to the interpreter's window
  HotKeys,  // every key is a window shortcut
  Nothing,  // accepted, nothing is made
  Control,  // a control is made
};

struct ObjectType {
  std::string Keyword;  // lower case
  MakeKind Kind = MakeKind::Control;
  // Makes the control with its owner and parent; parent is the page, a container or
  // the window.
  std::function<QWidget*(TSkStract& stract, QWidget* parent)> Create;
  // The owner is the window instead of parent (menus, media players).
  bool OwnedByWindow = false;
  // Events bound to the interpreter and starting values, before the keys.
  std::function<void(TSkStract& stract, QWidget* control)> Bind;
  bool DefaultTheme = false;
  bool ApplyKeys = true;
  // Around the keys (e.g. a table built once after all keys).
  std::function<void(TSkStract& stract, QWidget* control)> BeforeKeys;
  std::function<void(TSkStract& stract, QWidget* control)> AfterKeys;
  std::optional<ObjectList> List;
  // Its children are made inside it.
  bool Container = false;
  // Where its children are placed when that is not the container itself.
  std::function<QWidget*(QWidget* container)> ChildParent;
  // An "anchor" with both fields of a side "*" centres it on that side.
  bool Centrable = false;
  // The type's branch of the setter: applies one key, false for keys it does not know.
  std::function<bool(PropertyTarget& target, const std::string& key, const std::string& value)> SetKey;
  // "width"/"height" given as a percentage ("50%"), for types that take one.
  std::function<void(PropertyTarget& target, bool width, int percent)> SetPercent;
};

// A row with nothing but its keyword and kind; the rest is filled in field by field.
ObjectType TypeRow(std::string keyword, MakeKind kind = MakeKind::Control);

class ObjectTypeTable {
 public:
  // Rows are tested in the order they were added.
  void Add(ObjectType row) { Rows.push_back(std::move(row)); }
  const ObjectType* Find(std::string_view keyword) const {
    for (const ObjectType& row : Rows)
      if (row.Keyword == keyword) return &row;
    return nullptr;
  }

 private:
  std::vector<ObjectType> Rows;
};

// The system's object types in the order the factory tests them.
const ObjectTypeTable& DefaultObjectTypes();

// Letters and underscores first, then letters, digits and underscores (Latin only).
bool IsValidComponentName(std::string_view name);

}  // namespace remont
