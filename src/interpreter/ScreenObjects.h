#pragma once
// The registry of one screen's objects: every object in the order it was made, and the
// list of each type. It owns them: clearing it destroys every object still there, each
// once.
#include <QObject>
#include <array>
#include <optional>

#include "interpreter/NamedObjects.h"
#include "interpreter/ObjectLists.h"

namespace remont {

class ScreenObjects {
 public:
  void Add(QObject* control, std::optional<ObjectList> list) {
    if (list) Lists[static_cast<size_t>(*list)].Add(control);
    Every.Add(control);
  }
  const NamedObjects& All() const { return Every; }
  const NamedObjects& List(ObjectList list) const { return Lists[static_cast<size_t>(list)]; }
  void Clear() {
    Every.Clear();
    for (NamedObjects& list : Lists) list.Clear();
  }

 private:
  NamedObjects Every;
  std::array<NamedObjects, kObjectListCount> Lists;
};

}  // namespace remont
