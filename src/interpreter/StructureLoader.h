#pragma once
// A structure file read in memory and the order its objects are made in: the form
// object, the pop menus, then every object on the page followed at once by what it
// holds. The making is the screen's; this says what is made when, and in what.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ini/IniReader.h"

namespace remont {

class ResourceLoader;

// How deep objects may lie in one another. Qt spends time in the square of a widget's
// depth on every widget of a chain (each walks its ancestors to be styled, placed and
// painted), so a chain of thousands takes minutes; no screen needs more than a few levels.
inline constexpr int kMaxNesting = 100;

class StructureLoader {
 public:
  // Makes one object of the file in container, or on the page when container is none;
  // gives the container its children go into, or none.
  using Make = std::function<QWidget*(QWidget* container, const std::string& name, const std::string& type)>;

  // Read in memory: an unscrambled copy on disk could be read by others and outlive the
  // program. A missing file says so and reads as empty.
  StructureLoader(ResourceLoader& loader, const std::string& structName);

  const IniReader& Structure() const { return *Reader; }
  // False when the file has no sections.
  bool HasSections() const { return !WorkList.empty(); }
  int CountForms() const;
  // The form object, then the pop menus, each once.
  void EachForm(const std::function<void(const std::string& name)>& make);
  void EachMenu(const std::function<void(const std::string& name)>& make);
  // Every object whose master is the form or none, each followed at once by what it holds;
  // an object deeper than kMaxNesting is not made, nor is what it holds.
  void EachObject(const Make& make);
  // The first object left out for lying too deep; empty when none was.
  const std::string& TooDeep() const { return FirstTooDeep; }
  // The form object's section, in lower case.
  const std::string& FormName() const { return Form; }
  // The building is over, as it ended.
  void Done() {
    WorkList.clear();
    Children.clear();
  }

 private:
  struct WorkEntry {
    std::string Name;
    std::string Master;
    bool Taken = false;
  };
  std::string TypeOf(const std::string& name) const;
  // level: how deep name lies, 1 for an object on the page.
  void MakeChildren(const Make& make, QWidget* container, const std::string& name, int level);

  std::unique_ptr<IniReader> Reader;
  std::vector<WorkEntry> WorkList;
  // The entries of each master (lower case), in the file's order: a walk of the whole
  // list for every object made took time in the square of the objects.
  std::unordered_map<std::string, std::vector<std::size_t>> Children;
  std::string Form;
  std::string FirstTooDeep;
};

}  // namespace remont
