/*
 * Feeds grid text to the model and shows the HTML lines the model builds; loading and switching on
 * both end in Rebuild.
 */
#include "views/HtmlGrid.h"

#include "archive/ResourceLoader.h"
#include "support/UserPrompts.h"

namespace remont {

HtmlGrid::HtmlGrid(ResourceLoader& loader, ShellServices& shell, QWidget* parent) : PageView(loader, shell, parent) {}

void HtmlGrid::SetBuildEnabled(bool on) {
  BuildOn = on;
  Rebuild();
}

// A missing resource is reported by the loader; the table keeps what it had.
void HtmlGrid::LoadGrid(const std::string& name) {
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

// With building off this returns at once: LoadGrid still fills the model, and the table appears
// when SetBuildEnabled(true) calls back here.
void HtmlGrid::Rebuild() {
  if (!BuildOn) return;
  const StringList& lines = Model.BuildTable();
  if (Centered)
    LoadCentered(JoinLines(lines), "center");
  else
    LoadHtmlLines(lines);
  if (Model.Cut()) Loader.Prompts().ShowMessage(Model.CutText());
}

}  // namespace remont
