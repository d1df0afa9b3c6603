#pragma once
// A page view showing the HTML table its model builds from a grid data resource.
#include "views/TGridHtml.h"
#include "views/TSkHtml.h"

namespace remont {

class TskHtmlGrid : public TSkHtml {
  Q_OBJECT
 public:
  TskHtmlGrid(ResourceLoader& loader, ShellServices& shell, QWidget* parent = nullptr);

  // Switched on, the table is built at once.
  void SetBuildEnabled(bool on);
  bool BuildEnabled() const { return BuildOn; }
  void LoadGrid(const std::string& name);
  void Rebuild();

  bool Centered = false;
  TGridHtml Model;

 private:
  bool BuildOn = true;
};

}  // namespace remont
