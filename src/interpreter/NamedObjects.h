#pragma once
// A list of controls that owns them: freeing the list destroys the controls it still
// holds, and a control destroyed elsewhere leaves every list that holds it.
#include <QObject>
#include <QPointer>
#include <vector>

namespace remont {

class NamedObjects {
 public:
  NamedObjects() = default;
  ~NamedObjects() { Clear(); }
  NamedObjects(const NamedObjects&) = delete;
  NamedObjects& operator=(const NamedObjects&) = delete;

  void Add(QObject* control) { Items.emplace_back(control); }
  // The controls that still exist, in the order they were added.
  std::vector<QObject*> Controls() const {
    std::vector<QObject*> live;
    for (const QPointer<QObject>& p : Items)
      if (p) live.push_back(p.data());
    return live;
  }
  int Count() const { return static_cast<int>(Controls().size()); }
  // Destroys every control still in the list, each once, in the order added.
  void Clear() {
    std::vector<QPointer<QObject>> items;
    items.swap(Items);
    for (QPointer<QObject>& p : items) delete p.data();
  }

 private:
  std::vector<QPointer<QObject>> Items;
};

}  // namespace remont
