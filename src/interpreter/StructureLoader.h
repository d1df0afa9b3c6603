#pragma once
// A structure file read in memory and the order its objects are made in: the form
// object, the pop menus, then every object on the page followed at once by what it
// holds. The making is the screen's; this says what is made when, and in what.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ini/IniReader.h"

namespace remont {

class ResourceLoader;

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
  // Every object whose master is the form or none, each followed at once by what it holds.
  void EachObject(const Make& make);
  // The form object's section, in lower case.
  const std::string& FormName() const { return Form; }
  // The building is over, as it ended.
  void Done() { WorkList.clear(); }

 private:
  struct WorkEntry {
    std::string Name;
    std::string Master;
    bool Taken = false;
  };
  std::string TypeOf(const std::string& name) const;
  void MakeChildren(const Make& make, QWidget* container, const std::string& name);

  std::unique_ptr<IniReader> Reader;
  std::vector<WorkEntry> WorkList;
  std::string Form;
};

}  // namespace remont
