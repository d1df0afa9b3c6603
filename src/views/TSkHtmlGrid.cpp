#include "views/TSkHtmlGrid.h"

#include "archive/Resources.h"

namespace remont {

TskHtmlGrid::TskHtmlGrid(ResourceLoader& loader, ShellServices& shell, QWidget* parent)
    : TSkHtml(loader, shell, parent) {}

void TskHtmlGrid::SetBuildEnabled(bool on) {
  BuildOn = on;
  Rebuild();
}

// A missing resource is reported by the loader; the table keeps what it had.
void TskHtmlGrid::LoadGrid(const std::string& name) {
  if (!Loader.ResourceExists(name)) {
    std::string ignored;
    Loader.LoadResource(ignored, name);
    return;
  }
  std::string text;
  Loader.LoadResource(text, name);
  Model.LoadText(text);
  Rebuild();
}

void TskHtmlGrid::Rebuild() {
  if (!BuildOn) return;
  const StringList& lines = Model.BuildTable();
  if (Centered)
    LoadCentered(JoinLines(lines), "center");
  else
    LoadHtmlLines(lines);
}

}  // namespace remont
