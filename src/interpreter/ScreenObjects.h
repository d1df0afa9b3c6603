#pragma once
// The registry of one screen's objects: every object in the order it was made, and the
// list of each type. It owns them: clearing it destroys every object still there, each
// once.
#include <QObject>
#include <array>
#include <optional>

#include "interpreter/ObjectLists.h"
#include "interpreter/TComponentList.h"

namespace remont {

class ScreenObjects {
 public:
  void Add(QObject* control, std::optional<ObjectList> list) {
    if (list) Lists[static_cast<size_t>(*list)].Add(control);
    Every.Add(control);
  }
  const TComponentList& All() const { return Every; }
  const TComponentList& List(ObjectList list) const { return Lists[static_cast<size_t>(list)]; }
  void Clear() {
    Every.Clear();
    for (TComponentList& list : Lists) list.Clear();
  }

 private:
  TComponentList Every;
  std::array<TComponentList, ObjectListCount> Lists;
};

}  // namespace remont
