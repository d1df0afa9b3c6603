#pragma once
// The factory's type table: one row per object type keyword says everything the
// interpreter knows of the type: how the object is made, bound, themed, set up and
// listed, what a click and a key on it run, how it keeps its shape while the window is
// resized, and the class a typed look-up finds it by. Adding a type is adding a row.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "interpreter/ObjectLists.h"
#include "support/ActionParser.h"

namespace remont {

class ScreenInterpreter;
struct PropertyTarget;

enum class MakeKind {
  Window,   // the keys go to the interpreter's window
  HotKeys,  // every key is a window shortcut
  Nothing,  // accepted, nothing is made
  Control,  // a control is made
};

// What a click or a key on a control of the type (or on one of its parts, a menu's
// items) runs; none when the sender is of another class. An empty action runs nothing.
using ClickRun = std::function<std::optional<ParsedAction>(ScreenInterpreter& interpreter, QObject* sender)>;
using KeyRun =
    std::function<std::optional<ParsedAction>(ScreenInterpreter& interpreter, QObject* sender, int virtualKey)>;

// What a key's value names besides what the setter makes of it: the manual checker reads
// the value by it, and the authors' reference (bma keys) says it. Most keys are plain
// values the setter reads itself.
enum class KeyValue {
  Plain,
  Action,         // an action string or template
  Actions,        // action strings separated by ";" (a menu's items)
  ShortCuts,      // shortcut texts separated by ";" (a menu's items)
  ContentsList,   // a contents list, whose pages and pictures must be there
  ControlNames,   // controls of the screen, looked up when used
  HistoryTarget,  // a page view or contents tree, looked up each time a menu opens
};

struct KeyValueRow {
  std::string_view Key;
  KeyValue Value;
};

// A type's branch of the setter: applies one key, false for keys it does not know; and
// every key it knows with what its value names, in the order it tests them.
struct KeySetter {
  using Apply = std::function<bool(PropertyTarget& target, const std::string& key, const std::string& value)>;
  KeySetter() = default;
  // Not explicit: a row's branch is assigned a plain function or a lambda.
  template <class F>
  requires std::is_invocable_r_v<bool, F&, PropertyTarget&, const std::string&, const std::string&> KeySetter(F apply)
      : Set(std::move(apply)) {}
  explicit operator bool() const { return static_cast<bool>(Set); }
  bool operator()(PropertyTarget& target, const std::string& key, const std::string& value) const {
    return Set(target, key, value);
  }
  Apply Set;
  std::vector<KeyValueRow> Values;
};

struct ObjectType {
  std::string Keyword;  // lower case
  MakeKind Kind = MakeKind::Control;
  // The class of the controls it makes: the typed look-up (ScreenLookups::Get) finds them
  // by it in the type's list.
  const QMetaObject* Class = nullptr;
  // Makes the control with its owner and parent; parent is the page, a container or
  // the window.
  std::function<QWidget*(ScreenInterpreter& interpreter, QWidget* parent)> Create;
  // The owner is the window instead of parent (menus, media players).
  bool OwnedByWindow = false;
  // Events bound to the interpreter and starting values, before the keys.
  std::function<void(ScreenInterpreter& interpreter, QWidget* control)> Bind;
  bool DefaultTheme = false;
  bool ApplyKeys = true;
  // Around the keys (e.g. a table built once after all keys).
  std::function<void(ScreenInterpreter& interpreter, QWidget* control)> BeforeKeys;
  std::function<void(ScreenInterpreter& interpreter, QWidget* control)> AfterKeys;
  std::optional<ObjectList> List;
  // Its children are made inside it.
  bool Container = false;
  // Where its children are placed when that is not the container itself.
  std::function<QWidget*(QWidget* container)> ChildParent;
  // An "anchor" with both fields of a side "*" centres it on that side.
  bool Centrable = false;
  // The type's branch of the setter.
  KeySetter SetKey;
  // What the value of one of its keys names.
  KeyValue ValueOf(std::string_view key) const {
    for (const KeyValueRow& v : SetKey.Values)
      if (v.Key == key) return v.Value;
    return KeyValue::Plain;
  }
  // "width"/"height" given as a percentage ("50%"), for types that take one.
  std::function<void(PropertyTarget& target, bool width, int percent)> SetPercent;
  ClickRun Click;
  KeyRun Key;
  // Each of its controls, as the window's resizing starts and once it is done.
  std::function<void(QWidget& control)> Resizing;
  std::function<void(QWidget& control)> Resized;
  // A picture that fits itself to its size: the fitting, read and set, so that it stops
  // while the window is resized.
  std::function<bool(const QWidget& control)> FitsToSize;
  std::function<void(QWidget& control, bool fit)> SetFitToSize;
};

// A row with nothing but its keyword and kind; the rest is filled in field by field.
ObjectType TypeRow(std::string keyword, MakeKind kind = MakeKind::Control);

template <class T>
QWidget* CreateOn(ScreenInterpreter&, QWidget* parent) {
  return new T(parent);
}

// A control type whose controls are of class T, kept in list and, unless the row says
// otherwise, made with their parent.
template <class T>
ObjectType ControlRow(std::string keyword, ObjectList list) {
  ObjectType row = TypeRow(std::move(keyword));
  row.Class = &T::staticMetaObject;
  row.List = list;
  if constexpr (std::is_constructible_v<T, QWidget*>) row.Create = CreateOn<T>;
  return row;
}

class ObjectTypeTable {
 public:
  // Rows are tested in the order they were added.
  void Add(ObjectType row) { Rows.push_back(std::move(row)); }
  auto begin() const { return Rows.begin(); }
  size_t Size() const { return Rows.size(); }
  auto end() const { return Rows.end(); }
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
