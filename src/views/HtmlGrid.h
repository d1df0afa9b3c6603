#pragma once
// A page view showing the HTML table its model builds from a grid data resource.
#include "pages/GridTable.h"
#include "views/PageView.h"

namespace remont {

class HtmlGrid : public PageView {
  Q_OBJECT
 public:
  HtmlGrid(ResourceLoader& loader, ShellServices& shell, QWidget* parent = nullptr);

  // Switched on, the table is built at once.
  void SetBuildEnabled(bool on);
  bool BuildEnabled() const { return BuildOn; }
  void LoadGrid(const std::string& name);
  void Rebuild();

  bool Centered = false;
  GridTable Model;

 private:
  bool BuildOn = true;
};

}  // namespace remont
