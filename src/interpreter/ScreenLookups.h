#pragma once
// Finding a screen's controls by name, ignoring case, for actions, for keys that name
// other objects and for the owners' handlers. A miss (or a control of another class) is
// reported unless reports are off, and gives none.
#include <QMetaObject>
#include <QWidget>
#include <string>

#include "interpreter/ObjectLists.h"

namespace remont {

class ComboBox;
class NamedObjects;
class ObjectTypeTable;
class ScreenObjects;
class ScreenReports;
class ToolButton;

class ScreenLookups {
 public:
  ScreenLookups(const ScreenObjects& objects, const ObjectTypeTable& types, ScreenReports& reports)
      : Objects(objects), Types(types), Reports(reports) {}

  QWidget* GetControl(const std::string& name) const;
  QWidget* GetComponent(const std::string& name, ObjectList list) const;
  // A control of class T, found in the list of the type whose row makes T:
  // Get<ContentsTree>("contents").
  template <class T>
  T* Get(const std::string& name) const {
    return static_cast<T*>(GetOfClass(name, T::staticMetaObject));
  }
  // By the command their action names; none, without a report, when nothing matches.
  ComboBox* FindComboByAction(const std::string& command) const;
  ToolButton* FindToolButtonByAction(const std::string& command, const std::string& args) const;

  // Where the misses go; QuietReports on it keeps them quiet.
  ScreenReports& Misses() const { return Reports; }

 private:
  QWidget* GetOfClass(const std::string& name, const QMetaObject& type) const;
  static QWidget* FindIn(const NamedObjects& list, const std::string& name);

  const ScreenObjects& Objects;
  const ObjectTypeTable& Types;
  ScreenReports& Reports;
};

}  // namespace remont
